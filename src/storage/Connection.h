#pragma once
// The form's connection to its store of apps: where the apps are kept, set
// at form creation and opened only by connecting. While it is not connected
// the flows leave the store alone and say nothing.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "storage/AppStore.h"

namespace storage {

class Connection {
public:
    const Location& location() const { return location_; }
    void setLocation(Location location) { location_ = std::move(location); }
    // The local database file at path.
    void setDatabase(std::string path) { location_ = {Location::Kind::File, std::move(path)}; }

    bool connected() const { return store_ != nullptr; }
    // Connecting opens the store (making the day's copy when one was asked
    // for); a store that cannot be opened throws and stays closed.
    void setConnected(bool connected);

    // Asks for a copy of the database, once per calendar day (today as
    // YYYY-MM-DD), at the next connecting.
    void backUpDaily(std::string today) { backupDay_ = std::move(today); }

    // Handed to the store at connecting; see AppStore::onWaiting and
    // AppStore::stamp.
    std::function<void(bool waiting)> onWaiting;
    // The password for a server that asks for one, at the next connecting.
    void setPassword(std::string password) { password_ = std::move(password); }
    std::function<Stamp()> stamp;

    // The open store; only while connected.
    AppStore& store();

private:
    Location location_;
    std::optional<std::string> backupDay_;
    std::string password_;
    std::unique_ptr<AppStore> store_;
};

}  // namespace storage
