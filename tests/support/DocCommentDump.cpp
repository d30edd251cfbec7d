/*
 * Renders parsed descriptions as one line of text that a test can compare, and separately checks
 * that their pieces nest. DumpDocComment passes the sections in a fixed order to AddSection, which
 * wraps what DumpDocText makes of the pieces. NestingFaults runs NestingFault over the same
 * sections and joins what it reports. The two halves do not call each other, so a badly nested
 * text still dumps. Nothing is kept between calls, and the comment passed in is only read.
 */
#include "support/DocCommentDump.h"

#include <vector>

namespace testsupport {

// Pieces are written in stored order without matching starts to ends. The pieces Text "a",
// BoldStart, Text "b", BoldEnd give "a{b}b{/b}".
std::string DumpDocText(const TDocText& Text)
{
    std::string Out;
    for (const TDocPiece& Piece : Text.FPieces) {
        std::string Chars(Text.Text(Piece));
        // There is no default case, so a piece kind without a case of its own leaves no trace in
        // the dump.
        switch (Piece.FKind) {
        case TDocPieceKind::Text:
            Out += Chars;
            break;
        case TDocPieceKind::LineBreak:
            Out += "{br}";
            break;
        case TDocPieceKind::ParagraphBreak:
            Out += "{p}";
            break;
        case TDocPieceKind::Code:
            Out += "{c:" + Chars + "}";
            break;
        case TDocPieceKind::CodeBlock: {
            Out += "{code:";
            // A line end in a code block becomes a backslash and an n, which keeps the dump on one
            // line. Other pieces copy their characters unchanged.
            for (char C : Chars)
                Out += C == '\n' ? std::string("\\n") : std::string(1, C);
            Out += "}";
            break;
        }
        case TDocPieceKind::BoldStart:
            Out += "{b}";
            break;
        case TDocPieceKind::BoldEnd:
            Out += "{/b}";
            break;
        case TDocPieceKind::ItalicStart:
            Out += "{i}";
            break;
        case TDocPieceKind::ItalicEnd:
            Out += "{/i}";
            break;
        case TDocPieceKind::Link:
            // The bar appears only when the link has a text of its own: target X without text
            // gives "{link:X}", with text Y "{link:X|Y}".
            Out += "{link:" + std::string(Text.Target(Piece)) + (Chars.empty() ? "" : "|" + Chars) + "}";
            break;
        case TDocPieceKind::ParamRef:
            Out += "{ref:" + Chars + "}";
            break;
        case TDocPieceKind::Name:
            Out += "{name}";
            break;
        case TDocPieceKind::ClassName:
            Out += "{classname}";
            break;
        case TDocPieceKind::ListStart: {
            // Indexed by the numeric value of the list kind, so the names must stand in the order
            // of its enumerators, and a further kind needs an entry here.
            const char* Kinds[] = {"bullet", "number", "table"};
            Out += std::string("{list:") + Kinds[static_cast<int>(Piece.FListKind)] + "}";
            break;
        }
        case TDocPieceKind::ListEnd:
            Out += "{/list}";
            break;
        case TDocPieceKind::ItemStart:
            Out += "{item}";
            break;
        case TDocPieceKind::ItemEnd:
            Out += "{/item}";
            break;
        case TDocPieceKind::TermStart:
            Out += "{term}";
            break;
        case TDocPieceKind::TermEnd:
            Out += "{/term}";
            break;
        case TDocPieceKind::DescriptionStart:
            Out += "{desc}";
            break;
        case TDocPieceKind::DescriptionEnd:
            Out += "{/desc}";
            break;
        }
    }
    return Out;
}

namespace {

// Appends one section and puts the blank in front only when Out already holds something, so the
// result never starts or ends with a separator. An empty text is left out unless EvenEmpty is set.
void AddSection(std::string& Out, const std::string& Heading, const TDocText& Text, bool EvenEmpty = false)
{
    if (Text.Empty() && !EvenEmpty)
        return;
    if (!Out.empty())
        Out += ' ';
    Out += Heading + "[" + DumpDocText(Text) + "]";
}

// Entries are kept even without text because their name alone tells something: a parameter N with
// no description gives "param(N)[]".
void AddEntries(std::string& Out, const char* Heading, const std::vector<TDocEntry>& Entries)
{
    for (const TDocEntry& Entry : Entries)
        AddSection(Out, std::string(Heading) + "(" + Entry.FName + ")", Entry.FText, true);
}

} // namespace

std::string DumpDocComment(const TDocComment& Comment)
{
    std::string Out;
    AddSection(Out, "summary", Comment.FSummary);
    AddSection(Out, "remarks", Comment.FRemarks);
    AddEntries(Out, "param", Comment.FParameters);
    AddEntries(Out, "typeparam", Comment.FTypeParameters);
    AddSection(Out, "returns", Comment.FReturns);
    AddSection(Out, "value", Comment.FValue);
    AddEntries(Out, "exception", Comment.FExceptions);
    AddEntries(Out, "see", Comment.FSeeAlso);
    // The flag decides, not the message, so a deprecation without a message still shows as
    // "deprecated[]".
    if (Comment.FDeprecated)
        AddSection(Out, "deprecated", Comment.FDeprecatedMessage, true);
    // This is a bare word without brackets, so it cannot go through AddSection and has to add the
    // separating blank itself.
    if (Comment.FInheritDoc)
        Out += Out.empty() ? "inheritdoc" : " inheritdoc";
    AddSection(Out, "abstract", Comment.FAbstract);
    return Out;
}

// Keeps a stack of the starts not yet closed; an end must match the innermost one. The first fault
// ends the check, with the piece counted from 0: BoldStart, ItalicStart, BoldEnd gives "end
// without its start at piece 2".
std::string NestingFault(const TDocText& Text)
{
    using K = TDocPieceKind;
    std::vector<K> Open;
    // Inside sees only the innermost open piece, so these flags remember bold and italic at any
    // depth. They catch BoldStart, ItalicStart, BoldStart, where the second bold is not directly
    // in the first.
    bool Bold = false;
    bool Italic = false;
    auto Inside = [&](K Kind) { return !Open.empty() && Open.back() == Kind; };
    for (size_t I = 0; I < Text.FPieces.size(); ++I) {
        const TDocPiece& Piece = Text.FPieces[I];
        std::string At = " at piece " + std::to_string(I);
        // Both ranges count into FChars and may end exactly at its size: with 5 characters, start
        // 3 and length 2 pass, length 3 fails.
        if (Piece.FStart + Piece.FLength > Text.FChars.size() ||
            Piece.FTargetStart + Piece.FTargetLength > Text.FChars.size())
            return "text out of range" + At;
        switch (Piece.FKind) {
        case K::Text:
            if (Piece.FLength == 0)
                return "empty text" + At;
            if (Inside(K::ListStart))
                return "text directly in a list" + At;
            break;
        case K::LineBreak:
        case K::ParagraphBreak:
            // Only the ends of the whole text count here, so a text that is a single break fails
            // too.
            if (I == 0 || I + 1 == Text.FPieces.size())
                return "break at an end" + At;
            break;
        case K::BoldStart:
        case K::ItalicStart:
            if ((Piece.FKind == K::BoldStart ? Bold : Italic))
                return "bold or italic in itself" + At;
            (Piece.FKind == K::BoldStart ? Bold : Italic) = true;
            Open.push_back(Piece.FKind);
            break;
        case K::ItemStart:
            if (!Inside(K::ListStart))
                return "item outside a list" + At;
            Open.push_back(Piece.FKind);
            break;
        case K::TermStart:
        case K::DescriptionStart:
            if (!Inside(K::ItemStart))
                return "term or description outside an item" + At;
            Open.push_back(Piece.FKind);
            break;
        case K::ListStart:
            Open.push_back(Piece.FKind);
            break;
        case K::BoldEnd:
        case K::ItalicEnd:
        case K::ListEnd:
        case K::ItemEnd:
        case K::TermEnd:
        case K::DescriptionEnd: {
            const K Start = Piece.FKind == K::BoldEnd     ? K::BoldStart
                            : Piece.FKind == K::ItalicEnd ? K::ItalicStart
                            : Piece.FKind == K::ListEnd   ? K::ListStart
                            : Piece.FKind == K::ItemEnd   ? K::ItemStart
                            : Piece.FKind == K::TermEnd   ? K::TermStart
                                                          : K::DescriptionStart;
            // Inside is false for an empty stack, so the pop_back below always has an element to
            // remove.
            if (!Inside(Start))
                return "end without its start" + At;
            Open.pop_back();
            if (Start == K::BoldStart)
                Bold = false;
            if (Start == K::ItalicStart)
                Italic = false;
            break;
        }
        // The remaining kinds, such as code, links and names, open nothing; they only must not
        // stand between the items of a list.
        default:
            if (Inside(K::ListStart))
                return "content directly in a list" + At;
            break;
        }
    }
    return Open.empty() ? std::string() : "left open at the end";
}

// Every section is checked with a fresh stack, so a bold opened in the summary cannot be closed in
// the remarks. A fault in one section does not stop the others, and each contributes at most one,
// ended by "; ".
std::string NestingFaults(const TDocComment& Comment)
{
    std::string Out;
    auto Check = [&](const char* Name, const TDocText& Text) {
        std::string Fault = NestingFault(Text);
        if (!Fault.empty())
            Out += std::string(Name) + ": " + Fault + "; ";
    };
    Check("summary", Comment.FSummary);
    Check("remarks", Comment.FRemarks);
    Check("returns", Comment.FReturns);
    Check("value", Comment.FValue);
    Check("deprecated", Comment.FDeprecatedMessage);
    Check("abstract", Comment.FAbstract);
    // Faults in entries carry the entry's own name as prefix, not the kind of section it came
    // from.
    for (const auto* Entries :
         {&Comment.FParameters, &Comment.FTypeParameters, &Comment.FExceptions, &Comment.FSeeAlso})
        for (const TDocEntry& Entry : *Entries)
            Check(Entry.FName.c_str(), Entry.FText);
    return Out;
}

} // namespace testsupport
