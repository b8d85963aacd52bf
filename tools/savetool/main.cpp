// savetool: looks into and writes save files, for testers and players.
//   savetool dump FILE    prints the record's members as one JSON object, in record order
//   savetool write FILE   reads such an object on standard input (missing members keep the
//                         values of a fresh record) and writes the file the way the game does
//   savetool csharp       prints the record as a C# class for the runtime's formatter (the
//                         interoperability test and bench/save_reference.cs compile it)
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <set>
#include <sstream>
#include <type_traits>

#include "Log.h"
#include "Storage.h"
#include "Untrusted.h"
#include "state/SaveFile.h"

namespace {

using umbral::DataSave;

// Messages can carry file names and JSON keys taken from the input, so they pass through printable
// with a length cap before reaching the terminal. The returned 1 becomes the exit status, which
// lets callers write "return failWith(...)".
int failWith(const std::string& message) {
    std::cerr << "savetool: " << umbral::printable(message, umbral::kMaxMessageBytes) << "\n";
    return 1;
}

int dump(const std::string& file) {
    // An empty bytes member marks a failed read, with the reason in error; it must be checked
    // before the dereference below.
    const umbral::FileBytes bytes = umbral::readWholeFile(file, umbral::kMaxSaveFileBytes);
    if (!bytes.bytes) return failWith("cannot open " + file + ": " + bytes.error);
    std::string error;
    const auto record = umbral::decodeDataSave(*bytes.bytes, error);
    if (!record) return failWith(file + " is not a readable save file: " + error);

    // ordered_json keeps keys in insertion order; the plain json type would sort them by name and
    // lose the record order.
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    DataSave::forEachMember(*record, [&](const char* name, const auto& member) { out[name] = member; });
    std::cout << out.dump(2) << "\n";
    return 0;
}

// All input is read and checked before the store is created, so a rejected object never gets as
// far as save.
int write(const std::string& file) {
    // A record of members is a few kilobytes of JSON at most.
    std::string text(umbral::kMaxSaveFileBytes + 1, '\0');
    // The buffer is one byte larger than the limit, so filling it proves the input is too long. A
    // shorter input sets the stream's fail state, which is normal here; gcount, not that state,
    // tells how much arrived.
    std::cin.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(std::cin.gcount()));
    if (text.size() > umbral::kMaxSaveFileBytes)
        return failWith("standard input is larger than " + std::to_string(umbral::kMaxSaveFileBytes) + " bytes");
    nlohmann::json in;
    try {
        in = umbral::parseJson(text);
    } catch (const umbral::JsonTextError& e) {
        return failWith(std::string("standard input is not JSON: ") + e.what());
    }
    if (!in.is_object()) return failWith("standard input must be one JSON object of save members");

    DataSave record;
    std::set<std::string> known;
    std::string error;
    // Names are recorded before the early return, so members absent from the input still count as
    // known. Once an error is set, later members are skipped and the first message is kept.
    DataSave::forEachMember(record, [&](const char* name, auto& member) {
        known.insert(name);
        const auto it = in.find(name);
        if (it == in.end() || !error.empty()) return;
        // The branch is picked at compile time from the member's type, so 1 is refused for a bool
        // and true is refused for a number.
        if constexpr (std::is_same_v<std::remove_reference_t<decltype(member)>, bool>) {
            if (!it->is_boolean())
                error = std::string("member \"") + name + "\" must be true or false";
            else
                member = it->template get<bool>();
        } else {
            constexpr auto lo = std::numeric_limits<std::int32_t>::min();
            constexpr auto hi = std::numeric_limits<std::int32_t>::max();
            // The parser stores non-negative integers as unsigned, and these are compared as
            // 64-bit unsigned first: read as signed, 18446744073709551615 would turn into -1 and
            // pass. So 2147483648 is refused, -2147483648 is accepted, and 1.0 is refused as a
            // float.
            if (!it->is_number_integer() || (it->is_number_unsigned() && it->template get<std::uint64_t>() > hi) ||
                (!it->is_number_unsigned() &&
                 (it->template get<std::int64_t>() < lo || it->template get<std::int64_t>() > hi)))
                error = std::string("member \"") + name + "\" must be a 32-bit integer";
            else
                member = it->template get<std::int32_t>();
        }
    });
    if (!error.empty()) return failWith(error);
    // A misspelt member would otherwise be dropped without a word.
    for (const auto& [key, value] : in.items())
        if (!known.contains(key)) return failWith("unknown member \"" + key + "\"");

    // "saves/a.dat" splits into folder "saves" and name "a.dat"; a bare "a.dat" has no parent
    // path, so the current folder is used.
    const std::filesystem::path path(file);
    const std::string folder = path.has_parent_path() ? path.parent_path().string() : ".";
    umbral::Storage storage(folder);
    umbral::Log log;
    umbral::SaveStore store(storage, log, path.filename().string());
    // The last log line serves as the failure message, with a general one if nothing was logged.
    if (!store.save(record)) return failWith(log.lines().empty() ? "cannot write " + file : log.lines().back());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Looks into and writes the game's save file (Saved.dat)."};
    app.require_subcommand(1);
    std::string file;
    auto* dumpCmd = app.add_subcommand("dump", "Print the save file's members as one JSON object, in record order");
    dumpCmd->add_option("FILE", file, "the save file")->required();
    auto* writeCmd = app.add_subcommand(
        "write", "Write the save file from a JSON object on standard input (missing members keep their defaults)");
    writeCmd->add_option("FILE", file, "the save file")->required();
    auto* csharpCmd = app.add_subcommand("csharp", "Print the record as a C# class for the runtime's binary formatter");
    CLI11_PARSE(app, argc, argv);
    if (dumpCmd->parsed()) return dump(file);
    if (csharpCmd->parsed()) {
        std::cout << umbral::csharpDataSave();
        return 0;
    }
    return write(file);
}
