#pragma once

#include <set>
#include <string>
#include <vector>

// The files of the Unicode Character Database, read by the unit tests that
// check a table of characters against it, in the folder that the build
// names (CRAMER_UNICODE_DATA_DIR: Debian's unicode-data).

// One line of a file of the database, with its code point range.
struct DataLine {
    char32_t first;
    char32_t last;
    std::vector<std::string> fields;  // after the code points, trimmed
};

// Each line of the file: "XXXX;a;b" or "XXXX..YYYY ; a # comment". Empty
// when the file is not there.
std::vector<DataLine> readData(const std::string& dir, const std::string& name);

// Every code point of the lines whose first field is one of the values.
std::set<char32_t> withValue(const std::vector<DataLine>& lines,
                             const std::set<std::string>& values);

// The version the file's first line names: "Foo-15.0.0.txt" gives "15.0.0".
std::string dataVersion(const std::string& dir, const std::string& name);
