#pragma once
// The texts of the list as a table and of the exchange files: the file
// choosers' types, the import's question and messages, and every problem the
// reader of an exchange file can name, in German and in English. A "%1",
// "%2" ... in a text stands for what formatted() puts in.

#include <initializer_list>
#include <string>
#include <string_view>

#include "catalogue/language2.h"

namespace catalogue {

struct ExchangeTexts {
    // The file choosers' types.
    std::string_view csvType;       // "CSV-Tabelle (*.csv)"
    std::string_view exchangeType;  // "AppBewertung-Austausch (*.appbewertung)"

    // Importing several apps: the question (%1 the number), and the message
    // when fewer ids are free than the file holds apps (%1 apps, %2 free).
    std::string_view importQuestion;
    std::string_view tooFewIds;

    // A file that is not imported: %1 the file's name, %2 the first problem.
    std::string_view cannotImport;
    // An app of the list whose criteria cannot be read: %1 its name, %2 why.
    std::string_view cannotExportApp;

    // The problems, each a sentence of its own.
    std::string_view unreadable;     // the file cannot be read
    std::string_view tooLarge;       // %1 the limit in MB
    std::string_view notJson;        // %1 the byte where reading stopped
    std::string_view notFormat;      // not an exchange file at all
    std::string_view newerVersion;   // %1 the file's version, %2 the one read
    std::string_view unknownVersion; // %1 the file's version
    std::string_view versionNotWhole;
    std::string_view noApps;         // an empty list of apps
    std::string_view tooManyApps;    // %1 the file's apps, %2 the most a list holds

    // Where a problem lies: %1 the app's number, %2 the category, %3 the
    // slot; an entry of the criteria list by its number (%2).
    std::string_view inApp;
    std::string_view inCriterion;
    std::string_view inCriteriaEntry;

    // What is wrong with a field (%1 its label).
    std::string_view notObject;
    std::string_view notList;
    std::string_view notText;
    std::string_view notFlag;
    std::string_view notWhole;    // %2 and %3 the bounds
    std::string_view tooLong;     // %2 the limit
    std::string_view outOfRange;  // %2 the value, %3 and %4 the bounds
    std::string_view twice;       // a criterion given twice
    std::string_view emptyName;   // several apps: SAVE's rules, as a problem of the file
    std::string_view emptyContent;

    // The labels of the fields.
    std::string_view app;
    std::string_view name;
    std::string_view content;
    std::string_view goals;
    std::string_view platforms;
    std::string_view runs;   // %1 the platform
    std::string_view link;   // %1 the platform
    std::string_view university;
    std::string_view kindergarten;
    std::string_view school;
    std::string_view classFrom;
    std::string_view classTo;
    std::string_view criteria;
    std::string_view category;
    std::string_view slot;
    std::string_view weight;
    std::string_view rating;
    std::string_view question;
};

const ExchangeTexts& exchangeTextsOf(Language language);

// The text with %1, %2 ... replaced by the arguments, in order.
std::string formatted(std::string_view text, std::initializer_list<std::string_view> arguments);

}  // namespace catalogue
