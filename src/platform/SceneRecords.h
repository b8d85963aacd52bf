// A scene file read straight into the loader's own records: one record an object, one a
// component, with only the field values kept as JSON. A large scene is then a few blocks of
// records instead of a node for every value, and goes in one sweep when the load is done.
//
// The records keep whatever the builder and the piece resolver need to find the same faults,
// in the same order and with the same words, as they would in the parsed document: a value of
// the wrong kind is remembered as such (and kept whole where an error or an include shows it),
// unknown keys by the first of them in the order keys sort, a key given twice by its last value.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace umbral::internal {

/// A piece that includes two pieces that include two pieces... grows fast; no real scene
/// comes near this many objects, and a load with more is refused.
inline constexpr size_t kMaxSceneObjects = 100000;

/// Whether a key was there, and with a value of the kind it needs.
enum class Given : uint8_t { No, Yes, Other };

struct ComponentRecord {
    bool isObject = true;
    bool hasType = false;  // "type" is there and a string
    Given enabled = Given::No;
    Given fields = Given::No;
    bool enabledValue = true;
    std::string type;
    nlohmann::json fieldValues;  // the "fields" object, as written
    std::optional<std::string> unknownKey;
};

struct ObjectRecord {
    // What few objects have: kept aside so that the common record stays small.
    struct Rare {
        nlohmann::json value;                          // the entry itself, when it is not a JSON object
        nlohmann::json name, tag, active;              // values of the wrong kind, as written
        std::optional<std::string> unknownKey;         // to an object
        std::optional<std::string> unknownIncludeKey;  // to an object and to an include
        bool include = false;                          // it has "piece": an include, not an object
        nlohmann::json piece;
        std::optional<nlohmann::json> overrides, add;
        std::optional<std::string> origin;  // the piece it came from (the resolver's key)
        Given mountPoint = Given::No;       // Yes: {"mountPoint": true}, where mounts go
    };

    bool isObject = true;
    bool originKey = false;  // the resolver's own key is on it
    Given name = Given::No;  // Yes: a string
    Given tag = Given::No;
    Given active = Given::No;
    Given position = Given::No;  // Yes: a list of two or three numbers
    Given components = Given::No;
    Given children = Given::No;
    bool activeValue = true;
    uint8_t positionCount = 0;
    std::string nameText;
    std::string tagText;
    std::array<nlohmann::json, 3> positionValues;
    std::vector<ComponentRecord> componentList;
    std::vector<ObjectRecord> childList;
    std::unique_ptr<Rare> rare;

    Rare& rareData() {
        if (!rare) rare = std::make_unique<Rare>();
        return *rare;
    }
    [[nodiscard]] bool isInclude() const { return isObject && rare && rare->include; }
    /// A mark in a list of children: where the objects that pieces mount into the list's
    /// parent go (the resolver takes it out).
    [[nodiscard]] bool isMountPoint() const { return isObject && rare && rare->mountPoint != Given::No; }
    /// An include as the JSON object the resolver reads (its known keys, and the first unknown one).
    [[nodiscard]] nlohmann::json includeEntry() const;
};

struct SceneRecords {
    bool isObject = true;
    std::optional<std::string> unknownKey;
    std::optional<nlohmann::json> gravity, survivorsFrom;
    Given objects = Given::No;  // Yes: a list
    Given templates = Given::No;
    std::vector<ObjectRecord> objectList;
    std::vector<ObjectRecord> templateList;
};

/// Reads scene text into records; throws JsonTextError as parseJson does. Entries past what
/// any load could take are not kept (each list of objects, with all under it, one more than
/// kMaxSceneObjects; an object's components one more than it may have): the checks refuse the
/// scene before they would reach them, and a small file of many tiny entries cannot fill the
/// memory with records.
[[nodiscard]] SceneRecords readSceneRecords(std::string_view text);

/// The record of an object given as JSON (what the piece resolver hands back).
[[nodiscard]] ObjectRecord objectRecord(nlohmann::json&& j);

}  // namespace umbral::internal
