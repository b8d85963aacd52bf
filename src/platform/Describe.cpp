/*
 * Converts between JSON and the field types whose parsing is too long for the header. Vector parts
 * and numeric colour channels all go through toFloat() and share its type and range checks. Input
 * that does not fit leaves as a FieldError that quotes the value through brief().
 */
#include "Describe.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace umbral::internal {

namespace {

float number(const nlohmann::json& j, const char* what) { return toFloat(j, what); }

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    // The cast matters: tolower() is undefined for a negative char, which a non-ASCII byte can be.
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

float toFloat(const nlohmann::json& j, const char* what) {
    if (!j.is_number()) throw FieldError(std::string("expected a number for ") + what + ", got " + brief(j));
    const double d = j.get<double>();
    // Converting a double beyond a float's range is undefined: refuse it instead.
    if (!std::isfinite(d) || std::fabs(d) > 3.0e38)
        throw FieldError(std::string("number out of range for ") + what + ": " + brief(j));
    return static_cast<float>(d);
}

double shortFloat(float v) {
    char buf[32];
    // The digits are chosen for the float and then parsed as a double, so 0.3f gives 0.3, where
    // plain widening gives 0.3000000119. One byte is held back for the terminator, which
    // to_chars() does not write and strtod() needs.
    const auto r = std::to_chars(buf, buf + sizeof buf - 1, v);
    *r.ptr = '\0';
    return std::strtod(buf, nullptr);
}

float readUnit(const nlohmann::json& j) {
    const float v = number(j, "a colour channel");
    if (v < 0.0f || v > 1.0f) throw FieldError("colour channels go from 0 to 1, got " + brief(j));
    return v;
}

Color Codec<Color>::read(const nlohmann::json& j, const RefResolver&) {
    if (j.is_array() && (j.size() == 3 || j.size() == 4))
        return {readUnit(j[0]), readUnit(j[1]), readUnit(j[2]), j.size() == 4 ? readUnit(j[3]) : 1.0f};
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
            float ch[4] = {1, 1, 1, 1};
            bool ok = true;
            // Seven characters run i from 0 to 2 and nine run it to 3, so "#rrggbb" keeps the
            // alpha of 1 set above. "#ff8000" gives 1, 128/255 (about 0.5) and 0.
            for (size_t i = 0; i * 2 + 1 < s.size(); ++i) {
                const int hi = hexDigit(s[1 + i * 2]), lo = hexDigit(s[2 + i * 2]);
                if (hi < 0 || lo < 0) ok = false;
                ch[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
            }
            if (ok) return {ch[0], ch[1], ch[2], ch[3]};
        }
    }
    throw FieldError("expected a colour [r, g, b], [r, g, b, a] or \"#rrggbb\", got " + brief(j));
}

Vec2 Codec<Vec2>::read(const nlohmann::json& j, const RefResolver&) {
    if (!j.is_array() || j.size() != 2) throw FieldError("expected [x, y], got " + brief(j));
    return {number(j[0], "x"), number(j[1], "y")};
}

Vec3 Codec<Vec3>::read(const nlohmann::json& j, const RefResolver&) {
    if (!j.is_array() || j.size() < 2 || j.size() > 3)
        throw FieldError("expected [x, y] or [x, y, z], got " + brief(j));
    return {number(j[0], "x"), number(j[1], "y"), j.size() == 3 ? number(j[2], "z") : 0.0f};
}

nlohmann::json Codec<ObjectRef>::write(const ObjectRef& o) {
    const SceneObject* g = o.get();
    return g ? nlohmann::json(g->path()) : nlohmann::json(nullptr);
}

std::pair<std::string, int> splitComponentPath(const std::string& text) {
    // The last '#' counts: "A#B#2" gives "A#B" and 2. When no plain number follows it, the whole
    // text is the path and the index is 0.
    const auto hash = text.rfind('#');
    if (hash == std::string::npos || hash + 1 == text.size()) return {text, 0};
    int n = 0;
    for (size_t i = hash + 1; i < text.size(); ++i) {
        // Testing n before adding a digit keeps it at 10009 or less, so it cannot overflow;
        // "A#100000" is taken as a path as a whole.
        if (!std::isdigit(static_cast<unsigned char>(text[i])) || n > 1000) return {text, 0};
        n = n * 10 + (text[i] - '0');
    }
    return {text.substr(0, hash), n};
}

}  // namespace umbral::internal
