#pragma once
// The JSON of an exchange file (RFC 8259, strict), read in time proportional
// to its size and in memory bounded by what the reader looks at: values
// under keys the reader ignores are checked and dropped, a list or object
// where the reader expects something else is kept only as its kind (that is
// all the reader tells of it), and of the list of apps and of an app's
// criteria no more entries are kept than the reader can need. Only the
// exchange reader includes this.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace exchange::json {

// Deeper nesting than any exchange file has (it needs four levels) is
// refused, so that a file of brackets cannot take the memory.
inline constexpr std::size_t kMaxDepth = 16;

struct Member;

// A value of the file, as far as it was kept.
struct Node {
    enum class Kind : std::uint8_t {
        Null,
        Flag,
        Negative,  // a whole number below 0, in negative
        Whole,     // a whole number from 0, in whole
        Fraction,  // any other number: with a fraction or an exponent, or
                   // beyond 64 bits; its value is of no interest
        Text,
        List,
        Object,
    };
    Kind kind = Kind::Null;
    bool flag = false;
    std::int64_t negative = 0;
    std::uint64_t whole = 0;
    // A text, decoded: the file's own bytes where it holds no escape, else in
    // the texts of the Parsed that holds it.
    std::string_view text;
    // The entries of a list, in order, or the members of an object (each
    // key once: a key given again replaces the earlier value).
    std::vector<Member> children;

    bool isWholeNumber() const { return kind == Kind::Negative || kind == Kind::Whole; }
    // The member of that key, or nullptr.
    const Node* find(std::string_view key) const;
    // The value as JSON text, for a message: whole numbers and texts only.
    std::string shown() const;
};

struct Member {
    std::string_view key;  // empty for a list's entry
    Node value;
};

struct Parsed {
    enum class Outcome { Read, NotJson, TooDeep };
    Outcome outcome = Outcome::Read;
    // What the reader looks at of the file.
    Node file;
    // The kept texts, one after the other: never more than the file's bytes.
    std::unique_ptr<char[]> texts;
    // The number of entries of the file's list of apps, kept or not.
    std::size_t appCount = 0;
    // For NotJson: the byte at which reading stopped, counted from 1 (one
    // past the end when the file ends too early).
    std::size_t errorByte = 0;
};

// Parses content, keeping at most keptApps entries of the list of apps and
// criteriaKept entries of each app's list of criteria. The texts of the
// result may lie in content, which must outlive it.
Parsed parse(std::string_view content, std::size_t keptApps, std::size_t criteriaKept);
// The same for a single app object, as a file's list of apps holds one.
Parsed parseApp(std::string_view content, std::size_t criteriaKept);

}  // namespace exchange::json
