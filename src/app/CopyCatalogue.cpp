/*
 * Copies every app of one catalogue into another from the command line. locationNamed decides
 * whether each argument names a server line or a file. copyCatalogue reads the source's list and
 * each app's criteria, and lets go of the source. It then opens the target, refuses it if it
 * already lists any app, and adds all apps in one call. Every failure becomes a CopyOutcome
 * holding printable text rather than an exception.
 */
#include "app/CopyCatalogue.h"

#include <filesystem>
#include <vector>

#include "catalogue/ExchangeTexts.h"
#include "catalogue/Failures.h"
#include "catalogue/ServerTexts.h"
#include "storage/AppRows.h"
#include "storage/ServerLine.h"

namespace app {

storage::Location locationNamed(const std::string& text) {
    if (storage::namesServer(text)) return {storage::Location::Kind::Server, text};
    // A relative file name is made absolute against the current working folder.
    return {storage::Location::Kind::File, std::filesystem::absolute(text).string()};
}

CopyOutcome copyCatalogue(const std::string& from, const std::string& to, catalogue::Language language) {
    const catalogue::ServerTexts& t = catalogue::serverTextsOf(language);
    const auto failed = [&](const std::string& why) {
        return CopyOutcome{false, catalogue::formatted(t.copyFailed, {why})};
    };
    try {
        const storage::Location source = locationNamed(from);
        // A file that is not there is not made by reading it.
        if (source.kind == storage::Location::Kind::File && !std::filesystem::exists(source.where))
            return failed(catalogue::describe(ui::Failure{ui::Failure::Kind::CannotOpen, source.where,
                                                          "no such file"},
                                              language));
        std::vector<appdata::App> apps;
        {
            auto store = storage::openStore(source, {});
            for (const storage::AppCells& row : store->readList()) {
                int id = 0;
                // A row without an id from 1 to 499 is no app the program opens.
                if (!storage::appId(row[storage::col::kId], id)) continue;
                appdata::App app = storage::appOf(row);
                // List rows carry no criteria, so each app's criteria are read separately by its
                // id.
                app.criteria = store->readApp(id).criteria;
                apps.push_back(std::move(app));
            }
        }
        auto target = storage::openStore(locationNamed(to), {});
        // A target holding any app is refused before anything is written to it.
        if (!target->readList().empty()) return {false, catalogue::formatted(t.targetNotEmpty, {to})};
        target->add({}, apps);
        return {true, catalogue::formatted(t.copied, {std::to_string(apps.size()), to})};
    } catch (const storage::AppGone&) {
        return failed("an app was deleted while it was copied");
    } catch (const storage::TooFewIds& few) {
        return failed(std::to_string(few.free) + " ids free");
    } catch (const std::exception& e) {
        return failed(catalogue::describe(e, language));
    }
}

}  // namespace app
