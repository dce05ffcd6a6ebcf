/*
 * Turns semicolon-separated data files into code point ranges with their fields, and collects the
 * points whose first field matches. The lines from readData are what withValue expects, while
 * dataVersion opens the file by itself and reads just its first line.
 */
#include "unicode_data.hpp"

#include <algorithm>
#include <fstream>

namespace {

std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? ""
                                      : text.substr(first, text.find_last_not_of(' ') + 1 - first);
}

}  // namespace

std::vector<DataLine> readData(const std::string& dir, const std::string& name) {
    std::vector<DataLine> lines;
    std::ifstream file(dir + "/" + name);
    std::string line;
    while (std::getline(file, line)) {
        line = line.substr(0, line.find('#'));
        const std::size_t codeEnd = line.find(';');
        // Blank lines and lines with nothing but a comment end here.
        if (codeEnd == std::string::npos) {
            continue;
        }
        const std::string code = trimmed(line.substr(0, codeEnd));
        const std::size_t dots = code.find("..");
        // "0041..005A" gives 0x41 and 0x5A; a single code gives a range of one. std::stoul throws
        // if the code has no hexadecimal digits.
        DataLine data{static_cast<char32_t>(std::stoul(code.substr(0, dots), nullptr, 16)), 0, {}};
        data.last = dots == std::string::npos
                        ? data.first
                        : static_cast<char32_t>(std::stoul(code.substr(dots + 2), nullptr, 16));
        std::size_t start = codeEnd + 1;
        // The <= keeps an empty last field: "41;a;" gives "a" and "".
        while (start <= line.size()) {
            const std::size_t end = std::min(line.find(';', start), line.size());
            data.fields.push_back(trimmed(line.substr(start, end - start)));
            start = end + 1;
        }
        lines.push_back(data);
    }
    return lines;
}

std::set<char32_t> withValue(const std::vector<DataLine>& lines,
                             const std::set<std::string>& values) {
    std::set<char32_t> points;
    for (const DataLine& line : lines) {
        // readData stores at least one field per line, so at(0) does not throw for its lines.
        if (values.count(line.fields.at(0)) != 0) {
            for (char32_t c = line.first; c <= line.last; ++c) {
                points.insert(c);
            }
        }
    }
    return points;
}

std::string dataVersion(const std::string& dir, const std::string& name) {
    std::ifstream file(dir + "/" + name);
    std::string line;
    std::getline(file, line);
    const std::size_t end = line.rfind(".txt");
    // Without ".txt" or a hyphen before it, start is npos and the result is empty, as for a file
    // that cannot be opened.
    const std::size_t start = end == std::string::npos ? end : line.rfind('-', end);
    return start == std::string::npos ? "" : line.substr(start + 1, end - start - 1);
}
