#pragma once
// Apps as they leave the program in an exchange file: the one in the editor
// with its current inputs, or every app of the list with what the database
// holds of it.

#include <vector>

#include "catalogue/ExchangeTexts.h"
#include "exchange/Exchange.h"
#include "storage/Database.h"
#include "ui/Controls.h"

namespace editing {

// The app in the editor, saved or not, as SAVE would store it: the texts,
// choices and value labels of the editor, the free questions typed in, and
// the overall value LabADT1Erg shows.
exchange::App editorApp(const ui::Controls& c);

// Every app of the list, in the order the list shows them, with its
// criteria as opening it would load them. An app whose criteria cannot be
// read fails the whole export with a message that names it.
std::vector<exchange::App> listApps(const ui::Grid& list, storage::Query& query,
                                    const catalogue::ExchangeTexts& texts);

}  // namespace editing
