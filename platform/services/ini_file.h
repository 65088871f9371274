#pragma once
// An INI text held as sections -> keys -> values; parsing and writing only, no I/O.
//
// Text form, one item a line:  [section]  and  key=value  (the first unescaped "=" splits).
// Values are kept exactly: nothing is trimmed and ";", "#", "=", "[", "]" are ordinary
// characters inside a value. Escapes written and read: \\ \n \r \0 and \xHH (a byte that is not
// part of valid UTF-8); in keys also \= and a leading \[ \; \#. Lines starting with ";" or "#"
// are comments. Keys before any header belong to the section "".
//
// Parsing never throws on bad input: lines that do not parse (no "=", invalid UTF-8, NUL bytes,
// a header whose name is unreadable and the keys under it) are skipped, the rest is kept, and
// the parse says that it skipped something.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qt {

class IniFile {
public:
    IniFile();
    ~IniFile();
    IniFile(IniFile&&) noexcept;
    IniFile& operator=(IniFile&&) noexcept;
    IniFile(const IniFile&) = delete;
    IniFile& operator=(const IniFile&) = delete;

    // Replace the contents with what `text` holds. True when the text was clean, false when
    // something in it was damaged and skipped.
    bool parse(std::string_view text);
    // The same, keeping `text` as the storage of the parsed values (no copy).
    bool parseOwned(std::string&& text);

    std::string serialize() const;

    bool hasSection(std::string_view section) const;
    // The value, valid until the next change to this file.
    std::optional<std::string_view> get(std::string_view section, std::string_view key) const;
    // The value as a number when the whole value spells one.
    std::optional<double> getNumber(std::string_view section, std::string_view key) const;
    // True when this changed the contents (a new key or a different value).
    bool set(std::string_view section, std::string_view key, std::string_view value);
    bool setNumber(std::string_view section, std::string_view key, double value);

    void clear();
    std::size_t sectionCount() const { return sections_.size(); }
    std::size_t keyCount() const;

    // Same sections in the same order, each with the same keys and values in the same order.
    bool operator==(const IniFile& other) const;

private:
    struct Entry {
        std::string_view key;
        std::string_view value;
        std::size_t hash;
        bool plainKey;    // written as it is, no escapes needed
        bool plainValue;
    };
    // Open-addressing table of item numbers (item + 1, 0 = empty); items keep their own hash.
    struct Index {
        std::vector<std::uint32_t> slots;
        std::size_t count = 0;
    };
    struct Section {
        std::string_view name;
        std::size_t hash;
        std::vector<Entry> entries;
        Index index;
    };
    class Arena;

    bool parseStored(std::string_view text);
    Section& sectionFor(std::string_view name, std::size_t hash);
    const Section* findSection(std::string_view name) const;
    // Puts key=value into `s`, replacing an existing value; true when something changed.
    // `copy` stores copies of key and value; plainness is known for parsed text, else measured.
    bool put(Section& s, std::string_view key, std::size_t hash, std::string_view value,
             bool copy, int plainKey = -1, int plainValue = -1);
    void compactIfWasteful();

    std::vector<Section> sections_;
    Index sectionIndex_;
    std::unique_ptr<std::string> text_;  // the last parsed text, which parsed views point into
    std::unique_ptr<Arena> arena_;       // copies of set and unescaped strings
    std::size_t wasted_ = 0;             // arena bytes held by replaced values
};

}  // namespace qt
