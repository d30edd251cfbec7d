/*
 * Reads RTF text once from front to back and collects, topic by topic, the footnote ids, titles
 * and keywords, together with the jump targets. CheckRtf drives the loop; a Scanner holds the
 * shared read position, and its readers move that position past whatever they consume. Ids and
 * targets are compared only after the reading, because a jump may point to a topic further on.
 * Problems are gathered as messages rather than ending the check at the first, though text after
 * the closing brace does stop the reading.
 */
#include "support/RtfCheck.h"

#include <cctype>
#include <map>

namespace testsupport {

namespace {

std::string Trim(const std::string& S)
{
    size_t B = 0, E = S.size();
    // The cast matters: the cctype functions are undefined for negative values, which a plain char
    // above 127 can have.
    while (B < E && std::isspace(static_cast<unsigned char>(S[B])))
        ++B;
    while (E > B && std::isspace(static_cast<unsigned char>(S[E - 1])))
        --E;
    return S.substr(B, E - B);
}

std::string Upper(std::string S)
{
    for (char& C : S)
        C = static_cast<char>(std::toupper(static_cast<unsigned char>(C)));
    return S;
}

// Letters, digits, "_" and "." pass, so "Unit_A" is valid while "A B" fails on its blank; an empty
// id fails too.
bool ValidId(const std::string& Id)
{
    if (Id.empty())
        return false;
    for (char C : Id)
        if (!std::isalnum(static_cast<unsigned char>(C)) && C != '_' && C != '.')
            return false;
    return true;
}

// CheckRtf fills this by position, so the order of the fields counts. T and R refer to the
// caller's objects and must not outlive them.
struct Scanner {
    const std::string& T;
    size_t P = 0;
    int Depth = 0;
    TRtfReport& R;

    // Reads a control word at P (on the backslash); returns its name, or "" for a symbol.
    std::string ControlWord(char& Symbol)
    {
        ++P;
        if (P >= T.size()) {
            Symbol = 0;
            return "";
        }
        // A backslash before a non-letter is a symbol of one character, such as \{ for a literal
        // brace. Stepping over it here keeps escaped braces out of the group count.
        if (!std::isalpha(static_cast<unsigned char>(T[P]))) {
            Symbol = T[P++];
            return "";
        }
        size_t B = P;
        while (P < T.size() && std::isalpha(static_cast<unsigned char>(T[P])))
            ++P;
        std::string Name = T.substr(B, P - B);
        // The number after a word is skipped, and so is one blank, which ends the word and is not
        // text: after "\f0 Arial" the position is on the "A".
        if (P < T.size() && (T[P] == '-' || std::isdigit(static_cast<unsigned char>(T[P])))) {
            ++P;
            while (P < T.size() && std::isdigit(static_cast<unsigned char>(T[P])))
                ++P;
        }
        if (P < T.size() && T[P] == ' ')
            ++P;
        return Name;
    }

    // Collects the plain text of the group that was just opened, up to its closing brace.
    std::string GroupText()
    {
        std::string Text;
        // Nested groups are counted here and not in Depth, so the caller has to take back only the
        // one level it opened itself.
        int Level = 1;
        while (P < T.size()) {
            char C = T[P];
            if (C == '{') {
                ++Level;
                ++P;
            } else if (C == '}') {
                ++P;
                if (--Level == 0)
                    return Text;
            } else if (C == '\\') {
                char Symbol = 0;
                // Words are dropped and escaped symbols kept as text; a backslash before a line
                // break adds nothing.
                if (ControlWord(Symbol).empty() && Symbol && Symbol != '\r' && Symbol != '\n')
                    Text += Symbol;
            } else {
                if (C != '\r' && C != '\n')
                    Text += C;
                ++P;
            }
        }
        R.Problems.push_back("a footnote or hidden-text group is not closed");
        return Text;
    }
};

} // namespace

TRtfReport CheckRtf(const std::string& Text)
{
    TRtfReport R;
    Scanner S{Text, 0, 0, R};
    // The first topic starts without a \page word, so n such words give n + 1 topics.
    R.Topics.emplace_back();
    bool Closed = false;
    char Last = 0; // the last plain character before a group opens
    while (S.P < Text.size()) {
        char C = Text[S.P];
        // Only white space may follow the last brace, such as a final line break.
        if (Closed && !std::isspace(static_cast<unsigned char>(C))) {
            R.Problems.push_back("text after the document's closing brace");
            break;
        }
        if (C == '{') {
            ++S.P;
            ++S.Depth;
            size_t Save = S.P;
            char Symbol = 0;
            std::string Word = S.P < Text.size() && Text[S.P] == '\\' ? S.ControlWord(Symbol) : "";
            // The character directly before the group tells the kind of footnote. A line break
            // between them is ignored, but a blank or a control word makes it an ordinary group.
            if (Word == "footnote" && (Last == '#' || Last == '$' || Last == 'K')) {
                std::string Note = Trim(S.GroupText());
                // GroupText has already read past the closing brace, so the main loop won't see it
                // and the depth is lowered here.
                --S.Depth;
                TRtfTopic& Topic = R.Topics.back();
                if (Last == '#') {
                    Topic.Ids.push_back(Note);
                    if (!ValidId(Note))
                        R.Problems.push_back("topic id is not a valid context string: '" + Note + "'");
                } else if (Last == '$') {
                    Topic.Titles.push_back(Note);
                } else {
                    Topic.Keywords.push_back(Note);
                }
            } else if (Word == "v") {
                R.Targets.push_back(Trim(S.GroupText()));
                --S.Depth;
            } else {
                // Going back lets the main loop read the group's first word itself; otherwise a
                // \page at the start of a group would be lost.
                S.P = Save;
            }
            Last = 0;
        } else if (C == '}') {
            ++S.P;
            // This is reached below zero only by a brace before any group opens; one after the
            // document's end is reported as trailing text.
            if (--S.Depth < 0) {
                R.Problems.push_back("a closing brace without an opening one");
                S.Depth = 0;
            } else if (S.Depth == 0) {
                Closed = true;
            }
            Last = 0;
        } else if (C == '\\') {
            char Symbol = 0;
            if (S.ControlWord(Symbol) == "page")
                R.Topics.emplace_back();
            Last = 0;
        } else {
            if (C != '\r' && C != '\n')
                Last = C;
            ++S.P;
        }
    }
    if (!Closed)
        R.Problems.push_back("the document is not one closed group");

    std::map<std::string, int> Ids;
    for (size_t I = 0; I < R.Topics.size(); ++I) {
        const TRtfTopic& T = R.Topics[I];
        const std::string Where = "topic " + std::to_string(I + 1);
        // Exactly one of each is required, so a second "#" footnote is reported as well as a
        // missing one.
        if (T.Ids.size() != 1 || T.Titles.size() != 1 || T.Keywords.size() != 1)
            R.Problems.push_back(Where + " lacks one of its #, $ and K footnotes");
        // Comparing with 2 reports a shared id once, however many topics use it, in the spelling
        // of its second use.
        for (const std::string& Id : T.Ids)
            if (++Ids[Upper(Id)] == 2)
                R.Problems.push_back("two topics share the id " + Id);
    }
    for (const std::string& Target : R.Targets)
        if (!Ids.count(Upper(Target)))
            R.Problems.push_back("jump to a missing topic: " + Target);
    return R;
}

} // namespace testsupport
