// Two teachers, two data folders, the real program in a real X server: one
// rates an app and exports her list as an exchange file through the file
// chooser, the other imports it into her own list, checks it in the editor
// and saves it.
#include <gtest/gtest.h>

#include <SQLiteCpp/SQLiteCpp.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>

#include "Driving.h"
#include "desktop/MessageBoxes.h"
#include "desktop/Program.h"

namespace {

constexpr char kName[] = "Zählen mit 😀; \"Tiere\"";
constexpr char kContent[] = "Zahlen bis 20";
constexpr char kQuestion[] = "Gibt es eine Elternansicht?";

// One teacher's program on her own data folder.
struct Teacher {
    QTemporaryDir dir;
    QString folder = dir.path() + "/";
    std::unique_ptr<desktop::Program> program;

    Teacher() {
        if (!dir.isValid()) throw std::runtime_error("no temporary folder");
        // The start screen's logo, where the program looks for it.
        QDir().mkpath(folder + "logo");
        QFile::copy(LOGO_FOLDER "/logo.png", folder + "logo/logo.png");
        program = std::make_unique<desktop::Program>(folder.toStdString());
    }
    QWidget& window() { return program->window(); }
    template <class W = QWidget>
    W& widget(const char* name) {
        return e2e::widget<W>(window(), name);
    }
    std::string database() const { return (folder + "appbewertung.db").toStdString(); }
};

// Types a text into an edit, one character a key, as a keyboard with
// umlauts and an emoji picker would.
void typeInto(QLineEdit& edit, const QString& text) {
    e2e::click(edit);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype n = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, n);
        QTest::sendKeyEvent(QTest::Press, &edit, Qt::Key_unknown, character, Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, &edit, Qt::Key_unknown, character, Qt::NoModifier);
        i += n - 1;
    }
}

// Once the next file chooser is up: checks it, then puts the file's full
// path into its name field and accepts it, as its Save or Open button does.
// (Typed key by key, the name field's completion list may come up on a busy
// machine and take the Return key for itself.)
void chooseInNextFileDialog(const QString& path, std::function<void(QFileDialog&)> check) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, path, check] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) return;
        poll->stop();
        poll->deleteLater();
        check(*dialog);
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        if (!name) {
            ADD_FAILURE() << "the file chooser has no name field";
            dialog->reject();
            return;
        }
        name->setText(path);
        static_cast<QDialog*>(dialog)->accept();
    });
    poll->start(50);
}

void answerNextBox(QString& text, const QString& button) {
    desktop::onNextMessageBox([&text, button](QMessageBox& box) {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&box));
        text = box.text();
        for (QAbstractButton* b : box.buttons())
            if (b->text() == button) return QTest::mouseClick(b, Qt::LeftButton);
        ADD_FAILURE() << "no button " << button.toStdString();
        box.reject();
    });
}

// Starts the program in German and goes to the list.
void startGerman(Teacher& t) {
    std::ofstream(t.folder.toStdString() + "lang.txt") << "0\n";
    ASSERT_TRUE(t.program->start());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&t.window()));
    t.window().activateWindow();
    e2e::click(t.widget("ButStartSTART"));
    ASSERT_TRUE(t.widget("PanMain").isVisible());
}

void clickTab(Teacher& t, const QString& caption) { e2e::clickTab(t.widget<QTabWidget>("TConAD"), caption); }

TEST(Exchange, AnAppExportedFromOneListIsImportedIntoAnother) {
    QTemporaryDir shared;
    ASSERT_TRUE(shared.isValid());
    const QString file = shared.path() + "/Mathe-Fachschaft.appbewertung";
    ASSERT_TRUE(QDir().mkpath(SCREENSHOT_FOLDER));

    // The first teacher rates an app and saves it.
    {
        Teacher anna;
        startGerman(anna);
        e2e::click(anna.widget("ButMainNEU"));
        typeInto(anna.widget<QLineEdit>("EditADT101"), QString::fromUtf8(kName));
        typeInto(anna.widget<QLineEdit>("EditADT102"), kContent);
        anna.widget<QRadioButton>("RButADT131").click();
        typeInto(anna.widget<QLineEdit>("EditADT106"), "https://zaehlen.example");
        clickTab(anna, "Basis");
        anna.widget<QSlider>("TBarADT2G01").setValue(80 * 100);
        anna.widget<QSlider>("TBarADT2B01").setValue(90 * 100);
        typeInto(anna.widget<QLineEdit>("EditADT2F09"), kQuestion);
        anna.widget<QSlider>("TBarADT2B09").setValue(60 * 100);
        QString question;
        answerNextBox(question, "Ja");
        e2e::click(anna.widget("ButADspeichern"));
        EXPECT_EQ(question, "Änderungen speichern?");
        ASSERT_TRUE(anna.widget("PanMain").isVisible());

        // EXPORT on the list, the exchange type chosen by the file's name.
        QStringList types;
        chooseInNextFileDialog(file, [&](QFileDialog& dialog) { types = dialog.nameFilters(); });
        e2e::click(anna.widget("ButMainExport"));
        EXPECT_EQ(types, (QStringList{"CSV-Tabelle (*.csv)", "AppBewertung-Austausch (*.appbewertung)"}));
        ASSERT_TRUE(QFile::exists(file));

        // Again, the exchange type chosen in the chooser and a name typed
        // without an ending: the type decides.
        const QString unended = shared.path() + "/Kopie";
        chooseInNextFileDialog(unended, [](QFileDialog& dialog) {
            dialog.selectNameFilter("AppBewertung-Austausch (*.appbewertung)");
        });
        e2e::click(anna.widget("ButMainExport"));
        EXPECT_FALSE(QFile::exists(unended + ".csv"));
        QFile copy(unended + ".appbewertung");
        ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
        QFile original(file);
        ASSERT_TRUE(original.open(QIODevice::ReadOnly));
        EXPECT_EQ(copy.readAll(), original.readAll());
        copy.remove();
        e2e::click(anna.widget("ButMainENDE"));
    }

    // The second teacher, with an app of her own, imports the file.
    Teacher berta;
    startGerman(berta);
    ASSERT_TRUE(QFile::exists(file));
    QStringList types;
    QString typedName = "(not seen)";
    QString lookIn;
    chooseInNextFileDialog(file, [&](QFileDialog& dialog) {
        types = dialog.nameFilters();
        // In German, and with nothing typed into the name field.
        typedName = dialog.findChild<QLineEdit*>("fileNameEdit")->text();
        if (auto* label = dialog.findChild<QLabel*>("lookInLabel")) lookIn = label->text();
        QTest::qWait(200);
        EXPECT_TRUE(dialog.grab().save(e2e::screenshotPath("import-chooser")));
    });
    e2e::click(berta.widget("ButMainImport"));
    EXPECT_EQ(types, QStringList{"AppBewertung-Austausch (*.appbewertung)"});
    EXPECT_EQ(typedName, "");
    EXPECT_EQ(lookIn, "Suchen in:");

    // One app: the editor, filled from the file, nothing stored yet.
    ASSERT_TRUE(berta.widget("PanAppDet").isVisible());
    EXPECT_EQ(berta.widget<QTabWidget>("TConAD").currentWidget(), &berta.widget("TabItem01"));
    EXPECT_EQ(berta.widget<QLineEdit>("EditADT101").text(), QString::fromUtf8(kName));
    EXPECT_EQ(berta.widget<QLineEdit>("EditADT102").text(), kContent);
    EXPECT_EQ(berta.widget<QLineEdit>("EditADT106").text(), "https://zaehlen.example");
    EXPECT_TRUE(berta.widget<QRadioButton>("RButADT131").isChecked());
    EXPECT_FALSE(berta.widget("ButADloeschen").isVisible());
    // (80 x 90 + 1 x 60) / 2 / 100 = 36.3
    EXPECT_EQ(berta.widget<QLabel>("LabADT1Erg").text(), "36");
    EXPECT_EQ(berta.widget<QSlider>("TBarADT2G01").value(), 80 * 100);
    EXPECT_EQ(berta.widget<QLineEdit>("EditADT2F09").text(), kQuestion);
    {
        SQLite::Database db(berta.database(), SQLite::OPEN_READONLY);
        EXPECT_EQ(db.execAndGet("SELECT count(*) FROM apps").getInt(), 0);
    }
    QCoreApplication::processEvents();
    EXPECT_TRUE(berta.window().grab().save(e2e::screenshotPath("imported-app")));

    QString question;
    answerNextBox(question, "Ja");
    e2e::click(berta.widget("ButADspeichern"));
    EXPECT_EQ(question, "Änderungen speichern?");
    ASSERT_TRUE(berta.widget("PanMain").isVisible());
    auto& list = berta.widget<QTableView>("TGridMain");
    ASSERT_TRUE(QTest::qWaitFor([&] { return list.model()->rowCount() == 1; }));
    EXPECT_EQ(list.model()->index(0, 0).data().toString(), QString::fromUtf8(kName));
    SQLite::Database db(berta.database(), SQLite::OPEN_READONLY);
    SQLite::Statement stored(db, "SELECT id, name, inhalt1, bewertung, pfonl, linkonl FROM apps");
    ASSERT_TRUE(stored.executeStep());
    EXPECT_EQ(stored.getColumn(0).getInt(), 1);
    EXPECT_EQ(stored.getColumn(1).getString(), kName);
    EXPECT_EQ(stored.getColumn(2).getString(), kContent);
    EXPECT_EQ(stored.getColumn(3).getString(), "36");
    EXPECT_EQ(stored.getColumn(4).getString(), "J");
    EXPECT_EQ(stored.getColumn(5).getString(), "https://zaehlen.example");
    EXPECT_EQ(db.execAndGet("SELECT gewichtung || '/' || bewertung FROM werte001 WHERE rowid = 9").getString(), "1/60");
    EXPECT_EQ(db.execAndGet("SELECT frage FROM fragen001 WHERE rowid = 1").getString(), kQuestion);

    // A damaged file: the window's plain message names it and the problem,
    // and the list stays as it was.
    const QString damaged = shared.path() + "/kaputt.appbewertung";
    QFile bad(damaged);
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write(R"({"format": "appbewertung", "version": 1, "apps": [{"name": "A"}, {"name": "B", "criteria": [{"category": 4, "slot": 7, "weight": 101}]}]})");
    bad.close();
    // The chooser starts where the last import was taken from.
    QString startedIn;
    chooseInNextFileDialog(damaged, [&](QFileDialog& dialog) { startedIn = dialog.directory().absolutePath(); });
    QString message;
    desktop::onNextMessageBox([&message](QMessageBox& box) {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&box));
        message = box.text();
        EXPECT_TRUE(box.grab().save(e2e::screenshotPath("import-refused")));
        EXPECT_EQ(box.buttons().size(), 1);
        QTest::keyClick(box.windowHandle(), Qt::Key_Return);
    });
    e2e::click(berta.widget("ButMainImport"));
    EXPECT_EQ(message, QString::fromUtf8("Die Datei „kaputt.appbewertung“ kann nicht importiert werden.\n"
                                         "App 2, Kategorie 4, Frage 7: Gewichtung 101 liegt nicht zwischen 0 und 100"));
    EXPECT_TRUE(berta.widget("PanMain").isVisible());
    EXPECT_EQ(list.model()->rowCount(), 1);
    EXPECT_EQ(db.execAndGet("SELECT count(*) FROM apps").getInt(), 1);
}

}  // namespace
