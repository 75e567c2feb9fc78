// The file choosers, Qt's own texts in the interface's language, and handing
// files to the desktop's program for them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <optional>

#include "desktop/Launcher.h"
#include "desktop/QtPlatform.h"

namespace {

// Sets an environment variable for the life of the object.
class Environment {
public:
    Environment(const char* name, const QString& value) : name_(name), old_(qgetenv(name)), had_(qEnvironmentVariableIsSet(name)) {
        qputenv(name, value.toLocal8Bit());
    }
    ~Environment() {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

private:
    const char* name_;
    QByteArray old_;
    bool had_;
};

// What the next file chooser showed when it was answered.
struct Seen {
    QString folder;
    QString name;
};

// Answers the next file chooser: takes the file (a full path), or cancels
// for an empty one.
void answerNextChooser(Seen& seen, const QString& file, const QString& type = QString()) {
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, &seen, file, type] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) return;
        timer->stop();
        timer->deleteLater();
        seen.folder = dialog->directory().absolutePath();
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        seen.name = name ? name->text() : "(no name field)";
        if (file.isEmpty() || !name) {
            dialog->reject();
            return;
        }
        // The user picks the type, types the file's whole path and takes it.
        if (!type.isEmpty()) dialog->selectNameFilter(type);
        name->setText(file);
        static_cast<QDialog*>(dialog)->accept();  // as its Save or Open button does
    });
    timer->start(20);
}

TEST(Choosers, StartInTheDocumentsOrHomeFolderAndEachRemembersWhereItWasLeft) {
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString home = dir.path() + "/home";
    ASSERT_TRUE(QDir().mkpath(home + "/austausch"));
    ASSERT_TRUE(QDir().mkpath(dir.path() + "/config"));
    const Environment homeVariable("HOME", home);
    const Environment configVariable("XDG_CONFIG_HOME", dir.path() + "/config");
    desktop::QtPlatform platform(dir.path().toStdString() + "/");
    const std::vector<std::string> exchange = {"AppBewertung-Austausch (*.appbewertung)"};
    const std::vector<std::string> pdf = {"PDF-Dokument (*.pdf)"};

    // No documents folder: the home folder, and nothing in the name field.
    const QString colleague = home + "/austausch/kollegin.appbewertung";
    QFile file(colleague);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    Seen seen;
    answerNextChooser(seen, colleague);
    EXPECT_EQ(platform.chooseFileToOpen(exchange), std::optional(colleague.toStdString()));
    EXPECT_EQ(seen.folder, home);
    EXPECT_EQ(seen.name, "");

    // With a documents folder, a chooser that was not used yet starts there,
    // with the suggested name only.
    ASSERT_TRUE(QDir().mkpath(home + "/Documents/berichte"));
    answerNextChooser(seen, home + "/Documents/berichte/Rechenrallye.pdf");
    EXPECT_EQ(platform.chooseFileToSave("Rechenrallye.pdf", pdf),
              std::optional(ui::ChosenFile{(home + "/Documents/berichte/Rechenrallye.pdf").toStdString(), 0}));
    EXPECT_EQ(seen.folder, home + "/Documents");
    EXPECT_EQ(seen.name, "Rechenrallye.pdf");

    // Each starts again where it was left, in this run.
    answerNextChooser(seen, "");
    EXPECT_EQ(platform.chooseFileToOpen(exchange), std::nullopt);
    EXPECT_EQ(seen.folder, home + "/austausch");
    EXPECT_EQ(seen.name, "");
    answerNextChooser(seen, "");
    EXPECT_EQ(platform.chooseFileToSave("Zahlenzauber.pdf", pdf), std::nullopt);
    EXPECT_EQ(seen.folder, home + "/Documents/berichte");
    EXPECT_EQ(seen.name, "Zahlenzauber.pdf");
    // A cancelled chooser remembers nothing new; a folder that is gone is not
    // offered again.
    ASSERT_TRUE(QDir(home + "/Documents/berichte").removeRecursively());
    answerNextChooser(seen, "");
    EXPECT_EQ(platform.chooseFileToSave("Zahlenzauber.pdf", pdf), std::nullopt);
    EXPECT_EQ(seen.folder, home + "/Documents");
}

TEST(Choosers, TellTheTypeChosenForSaving) {
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    desktop::QtPlatform platform(dir.path().toStdString() + "/");
    const std::vector<std::string> types = {"CSV-Tabelle (*.csv)", "AppBewertung-Austausch (*.appbewertung)"};
    // The name as typed, without an ending: the caller adds the type's.
    Seen seen;
    answerNextChooser(seen, dir.path() + "/liste", "AppBewertung-Austausch (*.appbewertung)");
    EXPECT_EQ(platform.chooseFileToSave("appbewertung.csv", types),
              std::optional(ui::ChosenFile{(dir.path() + "/liste").toStdString(), 1}));
    answerNextChooser(seen, dir.path() + "/tabelle");
    EXPECT_EQ(platform.chooseFileToSave("appbewertung.csv", types),
              std::optional(ui::ChosenFile{(dir.path() + "/tabelle").toStdString(), 0}));
}

TEST(QtTexts, FollowTheInterfaceLanguage) {
    const QLocale before;
    {
        desktop::QtPlatform platform("/tmp/");
        platform.useLanguage("de");
        EXPECT_EQ(QLocale().language(), QLocale::German);
        // The file chooser's own texts, from Qt's German translation.
        EXPECT_EQ(QFileDialog::tr("Look in:"), "Suchen in:");
        QFileDialog dialog;
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        auto* lookIn = dialog.findChild<QLabel*>("lookInLabel");
        ASSERT_NE(lookIn, nullptr);
        EXPECT_EQ(lookIn->text(), "Suchen in:");
        platform.useLanguage("en");
        EXPECT_EQ(QFileDialog::tr("Look in:"), "Look in:");
        platform.useLanguage("de");
    }
    // Gone with the platform.
    EXPECT_EQ(QFileDialog::tr("Look in:"), "Look in:");
    QLocale::setDefault(before);
}

TEST(Opening, AFileGoesToTheOpenerAndItsAnswerIsTold) {
    desktop::QtPlatform platform("/tmp/");
    QStringList handed;
    bool answer = false;
    platform.setFileOpener([&](const QString& path) {
        handed << path;
        return answer;
    });
    EXPECT_FALSE(platform.open("/tmp/Bericht.pdf"));
    answer = true;
    EXPECT_TRUE(platform.open("/tmp/tutorial.html"));
    EXPECT_EQ(handed, (QStringList{"/tmp/Bericht.pdf", "/tmp/tutorial.html"}));
}

TEST(Opening, TheOpenersExitCodeTellsWhetherAProgramTookTheFile) {
    EXPECT_TRUE(desktop::launchOpener("/bin/sh", {"-c", "exit 0"}));
    // xdg-open's codes: 3 no program found, 4 the program failed.
    EXPECT_FALSE(desktop::launchOpener("/bin/sh", {"-c", "exit 3"}));
    EXPECT_FALSE(desktop::launchOpener("/bin/sh", {"-c", "exit 4"}));
    EXPECT_FALSE(desktop::launchOpener("/nowhere/xdg-open", {"x.pdf"}));
    // Still running after the wait: it waits for the program it started,
    // and is let go when it ends.
    EXPECT_TRUE(desktop::launchOpener("/bin/sh", {"-c", "sleep 0.3"}, 50));
    EXPECT_EQ(qApp->findChildren<QProcess*>().size(), 1);
    EXPECT_TRUE(QTest::qWaitFor([] { return qApp->findChildren<QProcess*>().isEmpty(); }, 3000));
}

TEST(Opening, ThroughXdgOpenWhereThereIsOne) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile opener(dir.path() + "/xdg-open");
    ASSERT_TRUE(opener.open(QIODevice::WriteOnly));
    // Opens only what lies in a folder called "geht".
    opener.write("#!/bin/sh\necho \"$1\" >> \"$(dirname \"$0\")/handed\"\ncase \"$1\" in */geht/*) exit 0;; *) exit 3;; esac\n");
    opener.close();
    opener.setPermissions(opener.permissions() | QFile::ExeOwner);
    const Environment path("PATH", dir.path() + ":" + qEnvironmentVariable("PATH"));
    EXPECT_TRUE(desktop::openWithDesktop("/tmp/geht/Bericht.pdf"));
    EXPECT_FALSE(desktop::openWithDesktop("/tmp/nicht/Bericht.pdf"));
    QFile handed(dir.path() + "/handed");
    ASSERT_TRUE(handed.open(QIODevice::ReadOnly));
    EXPECT_EQ(handed.readAll(), "/tmp/geht/Bericht.pdf\n/tmp/nicht/Bericht.pdf\n");
}

}  // namespace
