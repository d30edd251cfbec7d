#pragma once

#include <string>
#include <vector>

namespace testsupport {

/// What a help compiler needs of a topic file, read back from the RTF text.
struct TRtfTopic {
    std::vector<std::string> Ids;      // "#" footnotes
    std::vector<std::string> Titles;   // "$" footnotes
    std::vector<std::string> Keywords; // "K" footnotes
};

struct TRtfReport {
    /// Problems found; empty when the file is sound.
    std::vector<std::string> Problems;
    std::vector<TRtfTopic> Topics;
    /// Every "{\v id}" jump target, in order.
    std::vector<std::string> Targets;
};

/// Checks that the text is one balanced RTF group, that every topic (text between \page
/// words) has a "#", "$" and "K" footnote, that no two topics share an id, and that every
/// jump target names a topic id; ids are compared without regard to case.
TRtfReport CheckRtf(const std::string& Text);

} // namespace testsupport
