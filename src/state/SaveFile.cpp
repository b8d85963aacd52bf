#include "state/SaveFile.h"

#include <array>
#include <cstring>
#include <type_traits>
#include <utility>

namespace umbral {

namespace {

// Record types and type codes of the binary object format that we write and accept.
constexpr std::uint8_t kHeaderRecord = 0;
constexpr std::uint8_t kClassWithMembersAndTypes = 5;
constexpr std::uint8_t kMessageEnd = 11;
constexpr std::uint8_t kBinaryLibrary = 12;
constexpr std::uint8_t kBinaryTypePrimitive = 0;
constexpr std::uint8_t kPrimitiveBoolean = 1;
constexpr std::uint8_t kPrimitiveInt32 = 8;

constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kLibraryId = 2;
constexpr std::string_view kClassName = "DataSave";
// Our own library name; readers (ours included) must not depend on it.
constexpr std::string_view kLibraryName = "Umbral, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

template <class T>
constexpr std::uint8_t primitiveOf() {
    return std::is_same_v<std::remove_const_t<T>, bool> ? kPrimitiveBoolean : kPrimitiveInt32;
}

// ---- writing

void putInt32(std::string& out, std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((u >> (8 * i)) & 0xFF));
}

void putString(std::string& out, std::string_view s) {
    // Length in 7-bit groups, low group first, high bit set on every byte but the last.
    auto n = static_cast<std::uint32_t>(s.size());
    do {
        std::uint8_t b = n & 0x7F;
        n >>= 7;
        if (n) b |= 0x80;
        out.push_back(static_cast<char>(b));
    } while (n);
    out.append(s);
}

// ---- reading

struct Reader {
    std::string_view bytes;
    std::size_t pos = 0;
    std::string error;

    [[nodiscard]] std::size_t left() const { return bytes.size() - pos; }

    bool fail(std::size_t at, const std::string& what) {
        if (error.empty()) error = "at byte " + std::to_string(at) + ": " + what;
        return false;
    }
    bool byte(std::uint8_t& v, const char* what) {
        if (left() < 1) return fail(pos, "file ends inside " + std::string(what));
        v = static_cast<std::uint8_t>(bytes[pos++]);
        return true;
    }
    bool int32(std::int32_t& v, const char* what) {
        if (left() < 4) return fail(pos, "file ends inside " + std::string(what));
        std::uint32_t u = 0;
        for (int i = 0; i < 4; ++i) u |= std::uint32_t(static_cast<std::uint8_t>(bytes[pos + i])) << (8 * i);
        pos += 4;
        v = static_cast<std::int32_t>(u);
        return true;
    }
    bool expectByte(std::uint8_t want, const char* what) {
        const std::size_t at = pos;
        std::uint8_t b = 0;
        if (!byte(b, what)) return false;
        if (b != want)
            return fail(at, std::string(what) + ": expected " + std::to_string(want) + ", found " + std::to_string(b));
        return true;
    }
    bool expectInt32(std::int32_t want, const char* what) {
        const std::size_t at = pos;
        std::int32_t v = 0;
        if (!int32(v, what)) return false;
        if (v != want)
            return fail(at, std::string(what) + ": expected " + std::to_string(want) + ", found " + std::to_string(v));
        return true;
    }
    // A length-prefixed string, as a view into the bytes: the length is checked against the
    // bytes left before anything is taken, so a damaged length never allocates.
    bool string(std::string_view& s, const char* what) {
        const std::size_t at = pos;
        std::uint32_t n = 0;
        for (int i = 0;; ++i) {
            std::uint8_t b = 0;
            if (!byte(b, what)) return false;
            if (i == 4 && b > 0x07) return fail(at, std::string(what) + ": string length out of range");
            n |= std::uint32_t(b & 0x7F) << (7 * i);
            if (!(b & 0x80)) break;
        }
        if (n > left())
            return fail(at, std::string(what) + ": string length " + std::to_string(n) + " exceeds the " +
                                std::to_string(left()) + " bytes left");
        s = bytes.substr(pos, n);
        pos += n;
        return true;
    }
};

// A name from the file, fit for one log line: short, and without control bytes.
std::string quoted(std::string_view name) {
    constexpr std::size_t kLongest = 60;
    std::string q = "\"";
    for (const char c : name.substr(0, kLongest)) q += static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? '?' : c;
    return q + (name.size() > kLongest ? "...\"" : "\"");
}

// The members by name, with their record position, for matching a file's members.
struct MemberSlot {
    std::string_view name;
    std::uint8_t primitive = 0;
};

std::array<MemberSlot, DataSave::kMemberCount> memberSlots() {
    std::array<MemberSlot, DataSave::kMemberCount> slots{};
    int i = 0;
    const DataSave fresh;
    DataSave::forEachMember(fresh, [&](std::string_view name, const auto& member) {
        slots[i++] = {name, primitiveOf<std::remove_reference_t<decltype(member)>>()};
    });
    return slots;
}

// Files written in record order find each member at its own place at the first try.
int slotOf(const std::array<MemberSlot, DataSave::kMemberCount>& slots, std::string_view name, int likely) {
    if (slots[likely].name == name) return likely;
    for (int i = 0; i < DataSave::kMemberCount; ++i)
        if (slots[i].name == name) return i;
    return -1;
}

}  // namespace

namespace {

// Everything before the member values: the same bytes in every file we write.
std::string recordPrefix() {
    std::string out;
    out.push_back(static_cast<char>(kHeaderRecord));
    putInt32(out, kRootId);
    putInt32(out, -1);  // header id
    putInt32(out, 1);   // major version
    putInt32(out, 0);   // minor version

    out.push_back(static_cast<char>(kBinaryLibrary));
    putInt32(out, kLibraryId);
    putString(out, kLibraryName);

    out.push_back(static_cast<char>(kClassWithMembersAndTypes));
    putInt32(out, kRootId);
    putString(out, kClassName);
    putInt32(out, DataSave::kMemberCount);
    const DataSave fresh;
    DataSave::forEachMember(fresh, [&](std::string_view name, const auto&) { putString(out, name); });
    for (int i = 0; i < DataSave::kMemberCount; ++i) out.push_back(static_cast<char>(kBinaryTypePrimitive));
    DataSave::forEachMember(fresh, [&](std::string_view, const auto& member) {
        out.push_back(static_cast<char>(primitiveOf<std::remove_reference_t<decltype(member)>>()));
    });
    putInt32(out, kLibraryId);
    return out;
}

// The game saves every frame on the menu and in chapter scenes: the prefix is made once.
const std::string& prefix() {
    static const std::string bytes = recordPrefix();
    return bytes;
}

std::size_t valueBytes() {
    static const std::size_t n = [] {
        std::size_t bytes = 0;
        const DataSave fresh;
        DataSave::forEachMember(fresh, [&](std::string_view, const auto& member) {
            bytes += std::is_same_v<std::remove_cvref_t<decltype(member)>, bool> ? 1 : 4;
        });
        return bytes;
    }();
    return n;
}

}  // namespace

std::string encodeDataSave(const DataSave& record) {
    const std::string& head = prefix();
    std::string out(head.size() + valueBytes() + 1, '\0');
    std::memcpy(out.data(), head.data(), head.size());
    char* p = out.data() + head.size();
    DataSave::forEachMember(record, [&](std::string_view, const auto& member) {
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(member)>, bool>) {
            *p++ = member ? 1 : 0;
        } else {
            const auto u = static_cast<std::uint32_t>(member);
            for (int i = 0; i < 4; ++i) *p++ = static_cast<char>((u >> (8 * i)) & 0xFF);
        }
    });
    *p = static_cast<char>(kMessageEnd);
    return out;
}

namespace {

// A file exactly as we write it (the usual case: the game reads back its own saves) is read
// straight from its value bytes. Anything else, a bool byte that is not 0 or 1 included, goes
// through the full reader, which also says what is wrong.
std::optional<DataSave> decodeOwnLayout(std::string_view bytes) {
    const std::string& head = prefix();
    if (bytes.size() != head.size() + valueBytes() + 1 || bytes.back() != static_cast<char>(kMessageEnd) ||
        bytes.compare(0, head.size(), head) != 0)
        return std::nullopt;
    const char* p = bytes.data() + head.size();
    DataSave record;
    bool ok = true;
    DataSave::forEachMember(record, [&](std::string_view, auto& member) {
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(member)>, bool>) {
            const auto b = static_cast<std::uint8_t>(*p++);
            ok = ok && b <= 1;
            member = b == 1;
        } else {
            std::uint32_t u = 0;
            for (int i = 0; i < 4; ++i) u |= std::uint32_t(static_cast<std::uint8_t>(*p++)) << (8 * i);
            member = static_cast<std::int32_t>(u);
        }
    });
    if (!ok) return std::nullopt;
    return record;
}

}  // namespace

std::optional<DataSave> decodeDataSave(std::string_view bytes, std::string& error) {
    if (auto record = decodeOwnLayout(bytes)) {
        error.clear();
        return record;
    }
    Reader r;
    r.bytes = bytes;
    const auto done = [&]() -> std::optional<DataSave> {
        error = r.error;
        return std::nullopt;
    };
    const auto bad = [&](std::size_t at, const std::string& what) {
        r.fail(at, what);
        return done();
    };
    std::size_t at = 0;

    // Header: the root object is the one class record below. Like the runtime's own reader,
    // only a major version past 1 is refused; the minor version is not looked at.
    std::int32_t rootId = 0;
    std::int32_t headerId = 0;
    std::int32_t major = 0;
    std::int32_t minor = 0;
    if (!r.expectByte(kHeaderRecord, "header record type") || !r.int32(rootId, "header root id") ||
        !r.int32(headerId, "header id"))
        return done();
    at = r.pos;
    if (!r.int32(major, "header major version")) return done();
    if (major > 1) return bad(at, "header major version " + std::to_string(major) + ", this reader knows 1");
    if (!r.int32(minor, "header minor version")) return done();

    // Library: any name, and any id above 0 (the runtime's reader refuses the others).
    std::int32_t libraryId = 0;
    std::string_view libraryName;
    if (!r.expectByte(kBinaryLibrary, "library record type")) return done();
    at = r.pos;
    if (!r.int32(libraryId, "library id")) return done();
    if (libraryId <= 0) return bad(at, "library id " + std::to_string(libraryId) + " is not above 0");
    if (!r.string(libraryName, "library name")) return done();

    // Class with members and types.
    if (!r.expectByte(kClassWithMembersAndTypes, "class record type")) return done();
    at = r.pos;
    std::int32_t objectId = 0;
    if (!r.int32(objectId, "object id")) return done();
    if (objectId != rootId)
        return bad(at, "object id " + std::to_string(objectId) + " is not the root id " + std::to_string(rootId));
    at = r.pos;
    std::string_view className;
    if (!r.string(className, "class name")) return done();
    if (className != kClassName) return bad(at, "class " + quoted(className) + " is not DataSave");
    at = r.pos;
    std::int32_t count = 0;
    if (!r.int32(count, "member count")) return done();
    if (count != DataSave::kMemberCount)
        return bad(at,
                   "member count " + std::to_string(count) + ", expected " + std::to_string(DataSave::kMemberCount));

    // The file's member i is our member order[i]; every member must appear exactly once.
    static_assert(DataSave::kMemberCount <= 64);
    const auto slots = memberSlots();
    std::array<int, DataSave::kMemberCount> order{};
    std::uint64_t seen = 0;
    for (int i = 0; i < DataSave::kMemberCount; ++i) {
        at = r.pos;
        std::string_view name;
        if (!r.string(name, "member name")) return done();
        const int slot = slotOf(slots, name, i);
        if (slot < 0) return bad(at, "unknown member " + quoted(name));
        if (seen & (std::uint64_t(1) << slot)) return bad(at, "member \"" + std::string(name) + "\" appears twice");
        seen |= std::uint64_t(1) << slot;
        order[i] = slot;
    }
    for (int i = 0; i < DataSave::kMemberCount; ++i)
        if (!r.expectByte(kBinaryTypePrimitive, "member binary type (primitive)")) return done();
    for (int i = 0; i < DataSave::kMemberCount; ++i) {
        at = r.pos;
        std::uint8_t t = 0;
        if (!r.byte(t, "member primitive type")) return done();
        const MemberSlot& s = slots[order[i]];
        if (t != s.primitive)
            return bad(at, "member \"" + std::string(s.name) + "\" has primitive type " + std::to_string(t) +
                               ", expected " + std::to_string(s.primitive));
    }
    if (!r.expectInt32(libraryId, "class library id")) return done();

    // Values, in the file's member order, gathered before anything is copied.
    std::array<std::int32_t, DataSave::kMemberCount> values{};
    for (int i = 0; i < DataSave::kMemberCount; ++i) {
        const MemberSlot& s = slots[order[i]];
        at = r.pos;
        if (s.primitive == kPrimitiveBoolean) {
            std::uint8_t b = 0;
            if (!r.byte(b, "a bool value")) return done();
            if (b > 1)
                return bad(
                    at, "member \"" + std::string(s.name) + "\" holds " + std::to_string(b) + ", not a bool (0 or 1)");
            values[order[i]] = b;
        } else if (!r.int32(values[order[i]], "an int value")) {
            return done();
        }
    }
    // The message ends here; whatever follows is not read, as the runtime's reader does not.
    if (!r.expectByte(kMessageEnd, "message end record type")) return done();

    DataSave record;
    int i = 0;
    DataSave::forEachMember(record, [&](std::string_view, auto& member) {
        if constexpr (std::is_same_v<std::remove_reference_t<decltype(member)>, bool>)
            member = values[i++] != 0;
        else
            member = values[i++];
    });
    error.clear();
    return record;
}

std::string csharpDataSave() {
    std::string cs =
        "// The save record as the runtime's binary formatter sees it: made by `savetool csharp` from\n"
        "// src/state/DataSave.h, where the members are declared.\n"
        "using System;\n\n[Serializable]\npublic class DataSave {\n";
    const DataSave fresh;
    DataSave::forEachMember(fresh, [&](const char* name, const auto& member) {
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(member)>, bool>)
            cs += std::string("    public bool ") + name + (member ? " = true" : "") + ";\n";
        else
            cs += std::string("    public int ") + name + (member ? " = " + std::to_string(member) : "") + ";\n";
    });
    return cs + "}\n";
}

SaveStore::SaveStore(Storage& storage, Log& log, std::string fileName, SaveWriter* writer)
    : storage_(storage), log_(log), fileName_(std::move(fileName)), writer_(writer) {
    // Before this store's first write: what a killed run left half-written goes.
    storage_.removeTemporaries(fileName_);
}

bool SaveStore::exists() const { return onItsWay() || storage_.exists(fileName_); }

bool SaveStore::onItsWay() const { return writer_ && handedOver_ > writer_->written(fileName_) && onDisk_; }

void SaveStore::reportSaveError(const std::string& error) {
    // The old file is untouched. A full disk or a read-only folder fails every frame: say so
    // once, until a write succeeds again or the reason changes.
    if (error != lastSaveError_) {
        log_.write("save: cannot write " + fileName_ + ", the previous save is kept: " + error);
        lastSaveError_ = error;
    }
}

void SaveStore::takeOutcome() {
    if (!writer_) return;
    const auto outcome = writer_->takeOutcome(fileName_);
    if (!outcome) return;
    if (outcome->result) {
        lastSaveError_.clear();
        failing_ = false;
        return;
    }
    reportSaveError(outcome->result.error);
    failing_ = true;
    // The file holds the old bytes: the next save hands the record over again.
    if (outcome->number == handedOver_) onDisk_.reset();
}

bool SaveStore::save(const DataSave& record) {
    takeOutcome();
    std::string bytes = encodeDataSave(record);
    // The game saves every frame on the menu and in chapter scenes; most of those saves
    // repeat the bytes the file already holds.
    if (onDisk_ && *onDisk_ == bytes) return !failing_;
    if (writer_) {
        handedOver_ = writer_->submit(fileName_, bytes);
        onDisk_ = std::move(bytes);
        ++writes_;
        return !failing_;
    }
    if (const WriteResult r = storage_.writeAtomic(fileName_, bytes); !r) {
        reportSaveError(r.error);
        return false;
    }
    lastSaveError_.clear();
    onDisk_ = std::move(bytes);
    ++writes_;
    return true;
}

std::optional<DataSave> SaveStore::load() {
    takeOutcome();
    if (onItsWay()) {
        std::string error;
        if (auto record = decodeDataSave(*onDisk_, error)) return record;
    }
    if (!storage_.exists(fileName_)) {
        onDisk_.reset();
        return std::nullopt;
    }
    // A record is about a kilobyte: anything far larger is not a save, and is not read whole.
    FileBytes file = storage_.readFile(fileName_, kMaxSaveFileBytes);
    auto& bytes = file.bytes;
    if (!bytes) {
        onDisk_.reset();
        reportLoadError("cannot be read (" + file.error + ")");
        return std::nullopt;
    }
    std::string error;
    auto record = decodeDataSave(*bytes, error);
    onDisk_ = std::move(*bytes);
    if (!record) {
        reportLoadError("is damaged and was ignored (" + error + ")");
        return std::nullopt;
    }
    lastLoadError_.clear();
    return record;
}

void SaveStore::reportLoadError(const std::string& what) {
    // The menu loads every frame: one line for the same damage, not sixty a second.
    if (what == lastLoadError_) return;
    lastLoadError_ = what;
    log_.write("save: " + fileName_ + " " + what);
}

}  // namespace umbral
