// The save record in the binary object format: every member survives a write and a read, the
// bytes are laid out as other readers of the format expect, members are matched by name, and
// damaged files are refused whole, with the place named.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <random>

#include "SaveFixtures.h"
#include "state/SaveFile.h"

namespace umbral {
namespace {

using test::FileBuilder;
using test::Kind;
using test::recordMembers;

// Checks the encoder and decoder of the save record together and apart. Records go through
// encodeDataSave and back, the written bytes are compared with a layout built by hand, and
// FileBuilder assembles files in which a test changes chosen parts before bytes() is called. The
// changed files must either decode to the same record or be refused with a message that names the
// byte. Most tests read through decode, which starts the error as "stale", so a refusal that
// writes no message of its own fails the checks on its text.
std::optional<DataSave> decode(const std::string& bytes, std::string* why = nullptr) {
    std::string error = "stale";
    auto r = decodeDataSave(bytes, error);
    if (why) *why = error;
    return r;
}

TEST(SaveCodec, EveryMemberSurvivesAWriteAndARead) {
    // The default record, both pattern variants and a pattern with numbers near the top of the
    // 32-bit range.
    for (const DataSave& record : {DataSave{}, test::patternRecord(false), test::patternRecord(true, 5),
                                   test::patternRecord(false, std::numeric_limits<std::int32_t>::max() - 500000)}) {
        std::string error;
        const auto back = decodeDataSave(encodeDataSave(record), error);
        ASSERT_TRUE(back) << error;
        EXPECT_EQ(*back, record);
        EXPECT_EQ(error, "");
    }
    // The lowest and highest 32-bit values and -1 show that the sign and all four bytes of a
    // number are kept.
    DataSave extremes;
    extremes.horas = std::numeric_limits<std::int32_t>::min();
    extremes.final_2 = std::numeric_limits<std::int32_t>::max();
    extremes.numeroMuertesBici = -1;
    // Comparing the optional with a record also fails when the file was refused, since an empty
    // optional equals no record.
    EXPECT_EQ(decode(encodeDataSave(extremes)), extremes);
}

TEST(SaveCodec, FreshRecordIsEnglishAndOtherwiseEmpty) {
    DataSave fresh;
    int trues = 0, nonZero = 0;
    // Visits each member with its name and sorts by type: bools are counted when true, numbers
    // when not zero. The name check runs only for a true bool, so the count of exactly one below
    // is what proves Ingles is on.
    DataSave::forEachMember(fresh, [&](const char* name, const auto& m) {
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(m)>, bool>) {
            if (m) {
                ++trues;
                EXPECT_STREQ(name, "Ingles");
            }
        } else if (m != 0) {
            ++nonZero;
        }
    });
    EXPECT_EQ(trues, 1);
    EXPECT_EQ(nonZero, 0);
}

// The layout, built here byte by byte from the member list written out by hand.
TEST(SaveCodec, BytesAreLaidOutAsTheFormatDescribes) {
    const DataSave record = test::patternRecord();
    const std::string bytes = encodeDataSave(record);

    std::string want;
    // The length is given because the literal contains zero bytes, and its first one would
    // otherwise end the string. One record type byte and four 32-bit numbers (1, -1, 1, 0) make 17
    // bytes.
    want += std::string("\x00\x01\x00\x00\x00\xFF\xFF\xFF\xFF\x01\x00\x00\x00\x00\x00\x00\x00", 17);
    // 17 header bytes, one record type byte and a four-byte library id must be there before the
    // reads below.
    ASSERT_GE(bytes.size(), 22u);
    EXPECT_EQ(bytes.substr(0, 17), want) << "header: root id 1, header id -1, version 1.0";
    ASSERT_EQ(bytes[17], '\x0C') << "library record";
    std::int32_t libraryId = 0;
    // Copied with memcpy because offset 18 is not aligned for a 32-bit read.
    std::memcpy(&libraryId, bytes.data() + 18, 4);
    EXPECT_NE(libraryId, 1) << "the library id must differ from the object id";
    // The id and name of the library are the encoder's own choice, so they are taken from its
    // output and put into the expected bytes. The cast keeps a byte above 127 from turning
    // negative.
    const std::size_t nameLength = static_cast<std::uint8_t>(bytes[22]);
    // Below 128 the length prefix is a single byte, which is why the name can be read from offset
    // 23.
    ASSERT_LT(nameLength, 128u);
    const std::string libraryName = bytes.substr(23, nameLength);
    EXPECT_FALSE(libraryName.empty());
    want.push_back('\x0C');
    test::putInt32(want, libraryId);
    test::putString(want, libraryName);

    // The class record holds, in this order, the object id, class name, member count, all names,
    // all binary types, all primitive types, the library id and then the values. The values carry
    // no names, so they must follow the order of the name list.
    want.push_back('\x05');
    test::putInt32(want, 1);
    test::putString(want, "DataSave");
    test::putInt32(want, 64);
    ASSERT_EQ(recordMembers().size(), 64u);
    for (const auto& m : recordMembers()) test::putString(want, m.name);
    // One zero binary type for each of the 64 members, marking it as a primitive.
    want += std::string(64, '\0');
    // The kind doubles as the primitive type byte, 1 for a bool and 8 for a 32-bit number.
    for (const auto& m : recordMembers()) want.push_back(static_cast<char>(m.kind));
    test::putInt32(want, libraryId);
    std::size_t i = 0;
    // Walks the record next to the handwritten list, so a member that is renamed, moved or given
    // another type in the code is reported by name.
    DataSave::forEachMember(record, [&](const char* name, const auto& m) {
        EXPECT_STREQ(name, recordMembers()[i].name) << "member " << i;
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(m)>, bool>) {
            EXPECT_EQ(recordMembers()[i].kind, Kind::Bool) << name;
            // A bool takes one byte and a number four, so a wrong type would shift every value
            // after it.
            want.push_back(m ? 1 : 0);
        } else {
            EXPECT_EQ(recordMembers()[i].kind, Kind::Int32) << name;
            test::putInt32(want, m);
        }
        ++i;
    });
    want.push_back('\x0B');
    EXPECT_EQ(bytes, want);
    // About a kilobyte, most of it member names.
    EXPECT_EQ(bytes.size(), want.size());
}

TEST(SaveCodec, MembersAreMatchedByNameInAnyOrder) {
    const DataSave record = test::patternRecord(true, 11);
    // A fixed seed repeats the same shuffles in each run, so a failing round can be reproduced.
    std::mt19937 rng(7);
    for (int round = 0; round < 5; ++round) {
        FileBuilder f(record);
        // The first round reverses the list, so at least one order surely differs from the written
        // one.
        if (round == 0)
            std::reverse(f.members.begin(), f.members.end());
        else
            std::shuffle(f.members.begin(), f.members.end(), rng);
        std::string error;
        const auto back = decode(f.bytes(), &error);
        ASSERT_TRUE(back) << "round " << round << ": " << error;
        EXPECT_EQ(*back, record) << "round " << round;
    }
    // Spanish chosen while the record's default is English.
    FileBuilder spanish;
    // After the swap the file holds Ingles 0 and then Espanol 1. A decoder that went by position
    // would turn Ingles on instead.
    std::swap(spanish.members[1], spanish.members[2]);  // Ingles before Espanol, as the game state declares them
    spanish.member("Espanol").value = "\x01";
    // Built with a count because a literal holding just a zero byte would convert to an empty
    // string and leave the value without its byte.
    spanish.member("Ingles").value = std::string(1, '\0');
    const auto back = decode(spanish.bytes());
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->Espanol);
    EXPECT_FALSE(back->Ingles);
}

TEST(SaveCodec, AnyLibraryNameAndPositiveIdIsAccepted) {
    const DataSave record = test::patternRecord();
    // Lengths are stored seven bits to a byte, lowest first, with the top bit set while more
    // follow. 200 is 72 + 1 * 128 and becomes C8 01; from 16384 on a third byte is needed. The
    // last row shares the object's id, which the decoder accepts although the encoder must not
    // write it.
    const std::pair<std::int32_t, std::string> libraries[] = {
        {2, "Umbral"},
        {7, ""},
        {3, std::string(200, 'n')},          // two-byte length
        {1000000, std::string(20000, 'x')},  // three-byte length
        {2, "Juego, Version=9.9.9.9, Culture=neutral, PublicKeyToken=null"},
        {1, "shares the object id"},
    };
    for (const auto& [id, name] : libraries) {
        FileBuilder f(record);
        f.libraryId = id;
        f.libraryName = name;
        std::string error;
        const auto back = decode(f.bytes(), &error);
        ASSERT_TRUE(back) << "library " << id << " of " << name.size() << " bytes: " << error;
        EXPECT_EQ(*back, record);
    }
    FileBuilder otherRoot(record);
    // Both ids change together, because an object whose id is not the root id is refused.
    otherRoot.rootId = otherRoot.objectId = 9;
    EXPECT_EQ(decode(otherRoot.bytes()), record);
}

// What the runtime's own reader takes, we take: it looks at the major version only, and stops
// reading at the message end.
TEST(SaveCodec, HeaderVersionsAndBytesAfterTheEndAreTakenAsTheRuntimeTakesThem) {
    const DataSave record = test::patternRecord(true, 5);
    using Edit = std::function<void(FileBuilder&)>;
    // Trailing bytes must not affect the result: the second record appended in the last row holds
    // default values, so reading it would change what is compared below.
    const std::pair<const char*, Edit> cases[] = {
        {"minor version 1", [](FileBuilder& f) { f.minor = 1; }},
        {"minor version -1", [](FileBuilder& f) { f.minor = -1; }},
        {"major version 0", [](FileBuilder& f) { f.major = 0; }},
        {"a byte after the end", [](FileBuilder& f) { f.trailing = "x"; }},
        {"a second message end", [](FileBuilder& f) { f.trailing = "\x0b"; }},
        {"a second record", [](FileBuilder& f) { f.trailing = FileBuilder().bytes(); }},
    };
    for (const auto& [what, edit] : cases) {
        FileBuilder f(record);
        edit(f);
        std::string error;
        const auto back = decode(f.bytes(), &error);
        ASSERT_TRUE(back) << what << ": " << error;
        EXPECT_EQ(*back, record) << what;
    }
}

TEST(SaveCodec, TruncatedFilesAreRefusedAtEveryLength) {
    const std::string bytes = encodeDataSave(test::patternRecord());
    // Runs from the empty file to one that lacks only its last byte, the message end, so every
    // field is cut at some point.
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        std::string error;
        EXPECT_FALSE(decode(bytes.substr(0, n), &error)) << "cut at " << n;
        EXPECT_NE(error.find("at byte"), std::string::npos) << "cut at " << n << ": " << error;
    }
}

TEST(SaveCodec, DamagedFilesAreRefusedWithThePlaceNamed) {
    using Edit = std::function<void(FileBuilder&)>;
    // The header is 17 bytes with its major version at byte 9, after the record type and two ids.
    // The library record therefore starts at byte 17 and its id at 18, which gives the fixed
    // offsets in these messages.
    const struct Case {
        const char* what;
        Edit edit;
        const char* error;  // a part of the error that names the place
    } cases[] = {
        {"not a header",
         [](FileBuilder& f) {
             // Three faults at once: the message must name the version, so that check comes before
             // the one on the ids.
             f.rootId = 0;
             f.objectId = 0;
             f.major = 2;
         },
         "at byte 9: header major version"},
        {"newer major version", [](FileBuilder& f) { f.major = 2; }, "at byte 9: header major version 2"},
        {"library id 0", [](FileBuilder& f) { f.libraryId = 0; }, "at byte 18: library id 0 is not above 0"},
        {"negative library id", [](FileBuilder& f) { f.libraryId = -3; }, "library id -3 is not above 0"},
        {"library record type", [](FileBuilder& f) { f.libraryType = 13; }, "at byte 17: library record type"},
        {"class without types", [](FileBuilder& f) { f.classType = 3; }, "class record type"},
        {"system class", [](FileBuilder& f) { f.classType = 4; }, "class record type"},
        {"another class", [](FileBuilder& f) { f.className = "Inventory"; }, "class \"Inventory\" is not DataSave"},
        {"class name case", [](FileBuilder& f) { f.className = "datasave"; }, "is not DataSave"},
        {"long odd class name", [](FileBuilder& f) { f.className = "Data\nSave" + std::string(5000, 'e'); },
         "class \"Data?Saveeee"},
        {"object is not the root", [](FileBuilder& f) { f.objectId = 2; }, "object id 2 is not the root id 1"},
        {"missing member", [](FileBuilder& f) { f.members.erase(f.members.begin() + 20); },
         "member count 63, expected 64"},
        {"extra member",
         [](FileBuilder& f) {
             // The added member is well formed, so 64 + 1 = 65 is the only thing wrong with the
             // file.
             f.members.push_back({"scena_21", 0, 1, std::string(1, '\0')});
         },
         "member count 65"},
        {"unknown member", [](FileBuilder& f) { f.member("horas").name = "hours"; }, "unknown member \"hours\""},
        {"duplicate member", [](FileBuilder& f) { f.member("scena_3").name = "scena_2"; },
         "member \"scena_2\" appears twice"},
        {"member count huge", [](FileBuilder& f) { f.memberCount = 0x7FFFFFFF; }, "member count 2147483647"},
        {"member count negative", [](FileBuilder& f) { f.memberCount = -64; }, "member count -64"},
        {"binary type string", [](FileBuilder& f) { f.member("Extras").binaryType = 1; }, "member binary type"},
        {"bool stored as int",
         [](FileBuilder& f) {
             // The value grows to four bytes together with the type, so the file still lines up
             // and only the type mismatch is left to refuse.
             auto& m = f.member("ghost_ON");
             m.primitive = 8;
             m.value = std::string(4, '\0');
         },
         "member \"ghost_ON\" has primitive type 8, expected 1"},
        {"int stored as bool",
         [](FileBuilder& f) {
             // The reverse case: the value shrinks to the one byte of a bool, again keeping the
             // rest of the file in place.
             auto& m = f.member("final_1");
             m.primitive = 1;
             m.value = std::string(1, '\0');
         },
         "member \"final_1\" has primitive type 1, expected 8"},
        {"int stored as int64", [](FileBuilder& f) { f.member("segundos").primitive = 9; }, "primitive type 9"},
        {"class library unknown", [](FileBuilder& f) { f.classLibraryId = 3; },
         "class library id: expected 2, found 3"},
        {"bool value 2", [](FileBuilder& f) { f.member("scena_20").value = "\x02"; }, "\"scena_20\" holds 2"},
        {"no message end", [](FileBuilder& f) { f.end = 12; }, "message end record type"},
    };
    for (const Case& c : cases) {
        // A new builder for each case keeps the damage of one row out of the next.
        FileBuilder f(test::patternRecord());
        c.edit(f);
        std::string error;
        EXPECT_FALSE(decode(f.bytes(), &error)) << c.what;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
        EXPECT_NE(error.find("at byte "), std::string::npos) << c.what << ": " << error;
        // The class name of over 5000 characters must be cut in the message, and its line break
        // replaced, to stay within this.
        EXPECT_LT(error.size(), 160u) << c.what << ": one short log line";
    }
}

// Lengths that claim more than the file holds are refused before anything is taken.
TEST(SaveCodec, HugeAndMalformedLengthsAreRefused) {
    // An undamaged file, so that whatever is refused below comes from the replaced prefix.
    const std::string good = FileBuilder().bytes();
    const std::size_t libraryName = 22;  // the library name's length prefix
    // The first match is the class name, and the byte before it is its length. This holds as long
    // as the builder's default library name does not contain the same text.
    const std::size_t className = good.find("DataSave") - 1;
    // FF FF FF FF 07 fills 31 bits and gives 2147483647, valid as a number but longer than the
    // file. Ending in 0F instead sets a bit beyond that range, and the third row runs on to a
    // sixth byte. FF FF 03 is 127 + 127 * 128 + 3 * 16384 = 65535.
    const struct Case {
        std::size_t at;
        std::string prefix;
        const char* error;
    } cases[] = {
        {libraryName, "\xFF\xFF\xFF\xFF\x07", "string length 2147483647 exceeds"},
        {libraryName, "\xFF\xFF\xFF\xFF\x0F", "string length out of range"},
        {libraryName, "\x80\x80\x80\x80\x80\x01", "string length out of range"},
        {libraryName, "\xFF\xFF\x03", "string length 65535 exceeds"},
        {className, "\xFF\xFF\xFF\xFF\x07", "class name: string length"},
    };
    for (const Case& c : cases) {
        std::string bytes = good;
        // One byte is replaced by up to six, so the rest of the file shifts; the length has to be
        // refused before any of that is read.
        bytes.replace(c.at, 1, c.prefix);
        std::string error;
        EXPECT_FALSE(decode(bytes, &error)) << c.error;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
    // A length prefix may spend more bytes than it needs.
    std::string padded = good;
    const auto n = static_cast<char>(good[libraryName]);
    // The top bit says that another byte follows, and that byte adds zero, so the length stays n.
    // The braces matter: they make a string of these two characters, where parentheses would mean
    // a count and a fill character.
    padded.replace(libraryName, 1, std::string{static_cast<char>(n | 0x80), '\0'});
    EXPECT_TRUE(decode(padded));
}

}  // namespace
}  // namespace umbral
