#pragma once
// Apps as they leave the program in an exchange file: every app of the list
// with what the store holds of it.

#include <vector>

#include "appdata/App.h"
#include "catalogue/ExchangeTexts.h"
#include "storage/AppStore.h"
#include "ui/Controls.h"

namespace editing {

// Every app of the list, in the order the list shows them, with its
// criteria as opening it would load them. An app whose criteria cannot be
// read fails the whole export with a message that names it.
std::vector<appdata::App> listApps(const ui::Grid& list, storage::AppStore& store,
                                   const catalogue::ExchangeTexts& texts);

}  // namespace editing
