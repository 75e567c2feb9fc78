/*
 * Holds the fixed texts of the evaluation catalogue, the titles of categories 2 to 10 and the
 * questions of their fixed criteria, and puts them into the form's tabs, titles and question
 * labels. Texts are found by category number and slot, and roleOf decides which slots get a fixed
 * question, which are left to the user and which are hidden.
 */
#include "catalogue/Catalogue.h"

#include <array>
#include <vector>

namespace catalogue {

using namespace ui;

namespace {

// Indexed by category number minus kFirstCategory; each entry is a short tab caption and a full
// title.
constexpr std::array<Category, kCategoryCount> kCategories = {{
    {"Basis", "Basis + Fachwissenschaftliche Aspekte"},
    {"Didaktik I", "Didaktische Umsetzung I"},
    {"Didaktik II", "Didaktische Umsetzung II"},
    {"Didaktik III", "Didaktische Umsetzung III"},
    {"Technik", "Technische Umsetzung"},
    {"Attraktivität", "Attraktivität"},
    {"Benutzerfreundl.", "Benutzerfreundlichkeit"},
    {"Daten + Werb.", "Umgang mit Daten + Werbung"},
    {"Sicherheit", "Sicherheit"},
}};

// The questions of the fixed criteria of each category, in slot order.
const std::array<std::vector<std::string_view>, kCategoryCount> kQuestions = {{
    // Category 2
    {
        "Kann die App zu einer konkreten Lernsituation zugeordnet oder auf diese angepasst werden?",
        "Hat die App einen Bezug zu den Bildungsstandards für den Mathematikunterricht oder berücksichtigt sie zumindest einen fächerübergreifenden Aspekt?",
        "Ist die App mit den moralisch-ethischen Grundwerten vereinbar?",
        "Stellt die App keine Gefahr für die Kinder dar (bspw. Anleitung zu gefährlichem Handeln)?",
        "Ist die App \"günstig\"? (Stimmt das Preis-Leistungs-Verhältnis? Hinweis: evtl. könnten auch zusätzliche In-App-Kosten entstehen)",
        "Weist die App fachwissenschaftliche Korrektheit auf (z.B. stimmen die Ergebnisse von Additionsaufgaben; passen die Aufgabentypen zur ausgewählten Kategorie; werden Formeln bzw. Rechenregeln richtig wiedergegeben)?",
        "Haben die mathematischen Inhalte in der App eine hohe Relevanz?",
        "Stellt die App wesentliche Schwerpunkte und/oder Aspekte heraus (bspw. gezieltes Üben von Subtraktionsaufgaben)?",
    },
    // Category 3
    {
        "Ist die App für die Klassenstufe geeignet, in der sie eingesetzt werden soll (ist sie kindgerecht bzw. altersangemessen umgesetzt)?",
        "Hat die App eine sinnvolle, kinderfreundliche Bedienung?",
        "Ist der Aufbau der App sofort verständlich? (D.h. keine Anleitung durch eine Lehrperson ist notwendig?)",
        "Lässt sich die App mit Lernzielen des Lehrplans/ der Bildungsstandards verknüpfen?",
        "Weist die App motivierende Faktoren auf?",
        "Ist die App im Sinne des Spiralcurriculums auch in höheren/ niedrigeren Klassenstufen einsetzbar? (Ist eine strukturgleiche Fortsetzbarkeit gewährleistet?)",
        "Wird die Simultanerfassung von Anzahlen bis 5 bzw. die quasi-simultane Erfassung von größeren Anzahlen unterstützt?",
        "Ist eine Übersetzung in grafische, leicht zu zeichnende Bilder möglich? (Ikonisierung)",
    },
    // Category 4
    {
        "Wird die Ausbildung von Vorstellungsbildern und das mentale Operieren unterstützt?",
        "Wird die Verfestigung des zählenden Rechnens vermieden bzw. die Ablösung vom zählenden und der Übergang zum denkenden Rechnen unterstützt?",
        "Werden verschiedene individuelle Bearbeitungs- und Lösungswege unterstützt?",
        "Wird die Ausbildung heuristischer Rechenwege unterstützt?",
        "Wird der kommunikative und argumentative Austausch über verschiedene Lösungswege unterstützt?",
        "Ist ein Einsatz in unterschiedlichen Inhaltsbereichen möglich?",
        "Ist ein Einsatz in unterschiedlichen Arbeits- und Sozialformen möglich?",
        "Können die Kinder mit der App aktiv und kreativ sein?",
        "Kann mit der App etwas erstellt werden?",
    },
    // Category 5
    {
        "Können verschiedene Schwierigkeitsstufen gewählt werden?",
        "Lassen sich die Aufgaben bzw. Kategorien frei wählen?",
        "Können die Kinder selbst über ihr Arbeitstempo bestimmen?",
        "Kann die Lehrperson Einfluss auf die Wahl der Aufgaben nehmen?",
        "Ist die App adaptiv?",
        "Können Inhalte von der Lehrperson verändert oder selbst erstellt werden?",
        "Können Inhalte von der Lehrkraft gesteuert werden (z.B. Freischaltung von Kategorien)?",
        "Werden Lernfortschritte für Lehrkräfte abrufbar gespeichert?",
    },
    // Category 6
    {
        "Kann die App ohne Internetzugang genutzt werden?",
        "Ist die App für die genutzten Betriebssysteme erhältlich (evtl. auch für die Nutzung zu Hause)?",
        "Können mehrere Nutzer die App gleichzeitig benutzen (multiuser-Feature)?",
        "Gibt es neben der Variante für die Hand der Kinder auch eine größere Demonstrationsversion?",
    },
    // Category 7
    {
        "Ist eine ästhetische Qualität gegeben?",
        "Sind Design, Sprache, Inhalt und Vertonung aufeinander abgestimmt?",
        "Wird an die Lebenswelt der Kinder angeknüpft? (Entsprechen die Inhalte der App den Interessen der Kinder?)",
        "Sind die verschiedenen Aufgabenkategorien und Levels klar gekennzeichnet?",
        "Motiviert die App durch Erfolgserlebnisse?",
        "Ist die App abwechslungsreich gestaltet?",
        "Kann der ?Spielstand? jederzeit gespeichert und die App verlassen werden?",
        "Verzichtet die App auf störende Werbeeinblendungen/Abos?",
        "Ist eine Auswahl verschiedener Sprachen möglich?",
    },
    // Category 8
    {
        "Verfügt die App über eine Adressatengemäße Einführungssequenz in die Inhalte und die Funktionen der App (bzw. sind einführende Erklärungen zur Bedienung und Funktionsweise vorhanden und altersgerecht gestaltet)?",
        "Sind die Platzierungen der Bedienelemente weit genug voneinander entfernt, um eine gute Bedienbarkeit zu ermöglichen?",
        "Sind alle notwendigen Navigationselemente jederzeit gut auffindbar?",
        "Sind die Bedienelemente wie Knöpfe und Schalter selbsterklärend gestaltet?",
        "Verfügt die App auch über auditive Hinweise? Wird durch die auditive Untermalung das Verständnis zur Bedienung gefördert ohne zu stören?",
        "Kann die Schrift vergrößert werden/ ist diese gut lesbar?",
        "Ist die Aufgabenstellung gut verständlich?",
        "Ist die Handhabbarkeit für Kinderhände und ihre Motorik geeignet?",
        "Ist die organisatorische Handhabung alltagstauglich (schnell bereitzustellen)?",
    },
    // Category 9
    {
        "Ist kein Social Media Angebot (Facebook) integriert bzw. wird keine Registrierung oder Vernetzung mit einer Social Media Plattform benötigt, um die App zu nutzen?",
        "Wird transparent dargestellt, welche Daten erhoben werden, falls eine Vernetzung benötigt wird?",
        "Wird verhindert, dass direkt aus der App heraus Video- bzw. Bildmaterial aufgenommen und geteilt werden kann?",
        "Enthält die App keine kommerziellen Elemente, wie Werbung, Werbebanner, Sponsoring oder Bezahlsysteme (In-App-Käufe, Abonnements)?",
        "Falls Werbung integriert ist, ist diese altersgerecht auf die angestrebte Zielgruppe bezogen?",
        "Werden die Kinder nicht durch Werbeeinblendungen an der Nutzung der App gehindert (bspw. Pop-ups, die sich nur umständlich oder gar nicht mehr schließen lassen)?",
    },
    // Category 10
    {
        "Verhindert die App einen direkten ungesicherten Internetzugang für Kinder (z.B. durch Anklicken eines Werbebanners)?",
        "Verschickt die App keine Daten über das Gerät an Dritte?",
        "Werden keine persönlichen Daten, wie beispielsweise E-Mail-Adresse, Name, Telefonnummer etc. durch die App abgefragt?",
        "Werden keine Zugriffsrechte an externe Dienste des Geräts (Bilder, Kamera, Mikrophon etc.) vergeben?",
        "Gibt es die Möglichkeit einer Zeitüberwachung durch die Lehrperson?",
        "Können Funktionen der App durch Erwachsene gesperrt werden?",
    },
}};

}  // namespace

// at throws std::out_of_range for a category number outside the table.
const Category& category(int t) { return kCategories.at(t - kFirstCategory); }

std::string_view question(Key key) {
    // Free and Hidden slots have no fixed question and get an empty view.
    if (roleOf(key) != SlotRole::Fixed) return {};
    // at throws std::out_of_range when a Fixed slot lies beyond its category's list, so roleOf and
    // these lists must agree; category 6, for example, can have Fixed slots only from 1 to 4.
    return kQuestions.at(key.category - kFirstCategory).at(key.slot - 1);
}

void applyCategoryTitles(ui::Controls& c) {
    for (int t = kFirstCategory; t <= kLastCategory; ++t) {
        // The tab and title arrays are indexed by the category number itself, not by its offset.
        c.tabItem[t]->setText(std::string(category(t).tabCaption));
        c.categoryTitle[t]->setText(std::string(category(t).title));
    }
}

void applyQuestions(ui::Controls& c) {
    for (int t = kFirstCategory; t <= kLastCategory; ++t) {
        // Free slots are not touched, so the user's own question text stays.
        for (int k = 1; k <= kSlotCount; ++k)
            if (roleOf({t, k}) == SlotRole::Fixed) c.criterion({t, k}).question->setText(std::string(question({t, k})));
        // Hidden slots show nothing, and their rows leave a gap.
        for (int k = 1; k <= kSlotCount; ++k) {
            ui::Criterion& hidden = c.criterion({t, k});
            if (hidden.role != SlotRole::Hidden) continue;
            hidden.question->setText("");
            hidden.row->setVisible(false);
        }
    }
}

std::string_view platformName(int platform) {
    // The names follow the order of an app's platforms array; platform must lie between 0 and
    // kPlatformCount - 1, as the index is not checked.
    static constexpr std::string_view kNames[ui::kPlatformCount] = {"Android", "iOS", "Online / Web", "Windows", "Linux"};
    return kNames[platform];
}

}  // namespace catalogue
