#pragma once
// The contract of the store of apps, written once and run over every
// backend: each backend's test file instantiates StoreContract with a
// Backend that makes a fresh, empty place for the apps.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "storage/AppStore.h"

namespace contract {

// One fresh place for the apps of one test, removed with it.
class Place {
public:
    virtual ~Place() = default;
    virtual storage::Location location() const = 0;
    // Runs a plain SQL statement on the place, beside the store: for the
    // few arrangements that only a database changed by other means has.
    virtual void exec(const std::string& sql) = 0;
    // Whom a write records as its writer when the program names `named`:
    // the local file takes the program's word, a server names the role
    // that logged in.
    virtual std::string writer(const std::string& named) const { return named; }
};

struct Backend {
    std::string name;
    std::function<std::unique_ptr<Place>()> makePlace;
};

inline std::string backendName(const ::testing::TestParamInfo<Backend>& info) { return info.param.name; }
// How a failing test names its backend.
inline void PrintTo(const Backend& backend, std::ostream* out) { *out << backend.name; }

class StoreContract : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override { place_ = GetParam().makePlace(); }
    Place& place() { return *place_; }
    // Opens a store on the test's place; more than one may be open at once,
    // as two copies of the program are.
    std::unique_ptr<storage::AppStore> open() { return storage::openStore(place_->location(), storage::Opening{}); }
    // The stamp a write records when the program's clock gives `stamp`.
    storage::Stamp written(storage::Stamp stamp) const {
        stamp.who = place_->writer(stamp.who);
        return stamp;
    }

private:
    std::unique_ptr<Place> place_;
};

}  // namespace contract
