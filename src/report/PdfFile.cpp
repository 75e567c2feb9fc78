/*
 * Renders the HTML to PDF through the platform and writes it with files::writeWhole; only when
 * that reports no failure is the file handed to openFile.
 */
#include "report/PdfFile.h"

#include <stdexcept>

#include "catalogue/FileTexts.h"
#include "files/WholeFile.h"
#include "report/OpenFile.h"

namespace report {

void writeAndOpenPdf(ui::Platform& platform, catalogue::Language language, const std::string& html,
                     const std::string& path) {
    if (const auto failure = files::writeWhole(path, platform.pdfOf(html)))
        throw std::runtime_error(catalogue::cannotWriteFile(language, *failure));
    openFile(platform, path, language);
}

}  // namespace report
