/*
 * Implements the version rules shared by the backends: formatting and shifting stamp moments, a
 * 64-bit FNV-1a digest of a stored app state, and conversion between a stored state, an app and
 * the exchange file's app object. fingerprint feeds the stored columns, then the questions, then
 * each weight and rating, in that fixed order, through Digest. savedStampOf trusts a recorded
 * stamp only when its fingerprint matches the state being replaced.
 */
#include "storage/Versions.h"

#include <cstdint>
#include <cstdio>

#include "exchange/Exchange.h"
#include "ui/Text.h"

namespace storage {
namespace {

// FNV-1a, 64 bits: stable across builds and machines, which a digest kept
// in the store must be.
class Digest {
public:
    void add(const std::string& text) {
        // The length first, so that no two sequences of texts run together.
        const std::string length = std::to_string(text.size()) + ":";
        // With the length first, ["ab", "c"] feeds "2:ab1:c" while ["a", "bc"] feeds "1:a2:bc", so
        // the two digest differently.
        bytes(length);
        bytes(text);
    }
    std::string hex() const {
        char out[17];
        // Sixteen zero-padded hex digits plus the terminating NUL fill the 17 bytes.
        std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(hash_));
        return out;
    }

private:
    void bytes(const std::string& text) {
        for (unsigned char byte : text) {
            hash_ ^= byte;
            // The FNV-1a step: xor the byte in, then multiply by the 64-bit FNV prime, wrapping
            // modulo 2^64.
            hash_ *= 0x100000001b3ULL;
        }
    }
    std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

}  // namespace

std::string momentOf(const std::tm& time) {
    char text[80];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", time.tm_year + 1900, time.tm_mon + 1,
                  time.tm_mday, time.tm_hour, time.tm_min, time.tm_sec);
    return text;
}

std::string daysBefore(const std::string& moment, int days) {
    std::tm time{};
    char rest = 0;
    // The trailing %c makes any text after the seconds raise the count to 7, so only an exact
    // moment gives 6.
    if (std::sscanf(moment.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &time.tm_year, &time.tm_mon, &time.tm_mday,
                    &time.tm_hour, &time.tm_min, &time.tm_sec, &rest) != 6)
        return {};
    time.tm_year -= 1900;
    time.tm_mon -= 1;
    // The day may go to zero or below: day 3 minus 5 gives -2, which mktime carries into the
    // previous month.
    time.tm_mday -= days;
    // -1 lets mktime decide summer time, so the hour of day stays as given across a change.
    time.tm_isdst = -1;
    // The calendar's own arithmetic: months, leap years, summer time.
    std::mktime(&time);
    return momentOf(time);
}

std::string fingerprint(const StoredState& state) {
    Digest digest;
    // Only the columns listed in kAppColumns count, each taken from its grid column.
    for (const AppColumn& column : kAppColumns) digest.add(state.row[column.gridColumn]);
    for (const std::string& question : state.questions) digest.add(question);
    for (const StoredValue& value : state.values) {
        digest.add(value.weight);
        digest.add(value.rating);
    }
    return digest.hex();
}

appdata::App appOf(const StoredState& state) {
    appdata::App app = appOf(state.row);
    // state.values must hold at least ui::kKeyCount entries.
    for (int i = 0; i < ui::kKeyCount; ++i) {
        app.criteria[i].weight = storedPercent(state.values[i].weight);
        app.criteria[i].rating = storedPercent(state.values[i].rating);
    }
    takeQuestions(app.criteria, state.questions);
    return app;
}

std::string keptObject(const StoredState& state) { return exchange::appObject(appOf(state)); }

std::optional<appdata::App> keptApp(const std::string& object, const std::string& value) {
    std::optional<appdata::App> app = exchange::readAppObject(object);
    if (!app) return std::nullopt;
    std::int32_t number = 0;
    // A value text that is no whole number leaves the app without a value.
    app->value = ui::tryStrToInt(value, number) ? std::optional<int>(number) : std::nullopt;
    return app;
}

Stamp savedStampOf(const std::optional<Recorded>& recorded, const std::string& stateFingerprint) {
    // With no record, or a fingerprint that no longer fits, a default Stamp is returned.
    if (!recorded || recorded->fingerprint != stateFingerprint) return {};
    return recorded->stamp;
}

}  // namespace storage
