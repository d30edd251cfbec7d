#pragma once

// A description as its author structured it: the sections of one doc comment, each a run of
// inline pieces in a form of no output format. Every text a piece holds is plain text (the
// markup of the comment is gone: entities are decoded, tags are pieces or dropped), so a
// writer escapes all of it with its own escapes and cannot emit the comment's markup.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

enum class TDocPieceKind : uint8_t {
    Text,           ///< Plain text; blank runs are already one blank.
    LineBreak,      ///< A forced line break.
    ParagraphBreak, ///< Between two paragraphs; never first or last in a text.
    Code,           ///< Inline code, in the code font.
    CodeBlock,      ///< Lines of code, "\n" between them, indentation kept.
    BoldStart,
    BoldEnd,
    ItalicStart,
    ItalicEnd,
    Link,      ///< Target is the name as written (TFoo.Bar, Unit.TFoo); Text, if any, is shown.
    ParamRef,  ///< Text is the name of a parameter or type parameter.
    Name,      ///< The name of the declaration described, filled in by the writer.
    ClassName, ///< The name of the class the declaration belongs to, filled in by the writer.
    ListStart, ///< ListKind says which list; ListEnd closes it.
    ListEnd,
    ItemStart, ///< An item of the list; holds an optional term, then its description.
    ItemEnd,
    TermStart,
    TermEnd,
    DescriptionStart,
    DescriptionEnd,
};

enum class TDocListKind : uint8_t { Bullet, Number, Table };

/// One piece; its texts are ranges of its TDocText's characters.
struct TDocPiece {
    TDocPieceKind FKind = TDocPieceKind::Text;
    TDocListKind FListKind = TDocListKind::Bullet;
    size_t FStart = 0;
    size_t FLength = 0;
    size_t FTargetStart = 0;
    size_t FTargetLength = 0;
};

/// The text of one section: pieces in order, their characters in one buffer. The pieces
/// nest properly: each Start has its End in the same text, an item is directly inside a
/// list, a term or a description directly inside an item, and bold (italic) never inside
/// bold (italic).
class TDocText {
public:
    std::vector<TDocPiece> FPieces;
    std::string FChars;

    bool Empty() const { return FPieces.empty(); }
    std::string_view Text(const TDocPiece& Piece) const
    {
        return std::string_view(FChars).substr(Piece.FStart, Piece.FLength);
    }
    std::string_view Target(const TDocPiece& Piece) const
    {
        return std::string_view(FChars).substr(Piece.FTargetStart, Piece.FTargetLength);
    }

    /// Appends plain text, joined to the Text piece before it when there is one.
    void AddText(std::string_view Chars);
    /// Appends a piece of Kind with its text and target.
    void Add(TDocPieceKind Kind, std::string_view Chars = {}, std::string_view TargetName = {});
    void AddListStart(TDocListKind Kind);
    /// Appends More's pieces, a paragraph break between when both have some.
    void Append(const TDocText& More);
};

/// A parameter, type parameter, exception (FName the class as written) or see-also entry
/// (FName the target as written, FText what is shown, often empty).
struct TDocEntry {
    std::string FName;
    TDocText FText;
};

/// What a comment written in a parameter list says of one parameter (FName as declared):
/// FText when it is written in doc markup (its summary), else FDescription in the comment
/// language of the help directives, as an item's description.
struct TParameterComment {
    std::string FName;
    std::string FDescription;
    TDocText FText;
};

struct TDocComment {
    TDocText FSummary;
    TDocText FRemarks;
    std::vector<TDocEntry> FParameters; ///< In the order written, names as written.
    std::vector<TDocEntry> FTypeParameters;
    TDocText FReturns;
    TDocText FValue;
    std::vector<TDocEntry> FExceptions;
    std::vector<TDocEntry> FSeeAlso;
    bool FDeprecated = false;
    TDocText FDeprecatedMessage;
    bool FInheritDoc = false;
    TDocText FAbstract; ///< Only what the author gave as the abstract; see Abstract.
};

/// The abstract for list entries: the one the author gave, else the first sentence of the
/// summary, which ends after the first "." that a blank, a line end or the end of the
/// summary follows (not one in code or a link). It stops before the first paragraph break,
/// list or code block, and a bold or italic run cut there is closed.
TDocText Abstract(const TDocComment& Comment);
