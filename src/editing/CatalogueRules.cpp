// The rules of a shared catalogue that every flow keeps: a reader writes
// nothing, and the server's troubles are told plainly.
#include "catalogue/Failures.h"
#include "catalogue/ServerTexts.h"
#include "editing/AppOperations.h"

namespace editing {

bool refusedAsReadOnly(const Editor& e) {
    // A local file that may not be written is told of at START, and each
    // write says why it failed.
    if (!e.FDConnection1.connected() || e.FDConnection1.location().kind != storage::Location::Kind::Server ||
        !e.FDConnection1.store().readOnly())
        return false;
    e.platform().showMessage(std::string(catalogue::serverTextsOf(e.language).readOnly));
    return true;
}

bool toldCatalogueTrouble(const Editor& e, const ui::FailureError& error) {
    if (!ui::isCatalogueTrouble(error.failure())) return false;
    e.platform().showMessage(catalogue::describe(error.failure(), e.language));
    return true;
}

}  // namespace editing
