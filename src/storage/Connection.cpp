/*
 * Holds the store opened at a location: connecting opens it with the day's backup, the waiting
 * callback and the password, and disconnecting destroys it.
 */
#include "storage/Connection.h"

#include <stdexcept>

namespace storage {

void Connection::setConnected(bool connected) {
    if (connected == this->connected()) return;
    if (!connected) {
        store_.reset();
        return;
    }
    // When openStore throws, store_ stays empty and the connection stays closed.
    store_ = openStore(location_, Opening{backupDay_, onWaiting, password_});
    store_->stamp = stamp;
}

AppStore& Connection::store() {
    if (!store_) throw std::logic_error("the store is not connected");
    return *store_;
}

}  // namespace storage
