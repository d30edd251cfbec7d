#pragma once

#include "model/DocComment.h"
#include "model/NameLookup.h"
#include "model/Options.h"
#include "platform/Component.h"
#include "platform/FileSystem.h"
#include "platform/SortedNameList.h"
#include "platform/TextStore.h"
#include "tokenizer/PasParser.h"

#include <memory>
#include <string>
#include <string_view>

class THelpProject;
class THelpType;
class THelpUnit;

/// The base of every documented declaration: place in the owner tree, directive words,
/// visibility directives, comments, and the declaration text readers.
class THelpItem : public TComponent {
public:
    explicit THelpItem(TComponent* AOwner);
    ~THelpItem() override;

    /// The description as its author structured it, when the comment was written in doc
    /// markup; null for most items, whose FDescription is all they have.
    std::unique_ptr<TDocComment> FDoc;

    // The small fields side by side: a million declarations carry them.
    bool FForceInvisible = false;
    bool FForceVisible = false;
    TLevel FScope = lvPublic;
    bool FStorage = false;
    TNameSet FCompilerAdd;
    TNameSet FCompilerRemove;

    /// Adds one brace-comment piece to Pending; a completed include directive parses the
    /// named file as part of the owning unit.
    virtual void AddComment(const std::string& Piece, std::string& Pending);
    /// Splits a pending comment into first-line directive words and a one-line description.
    virtual void SplitComment(const std::string& Comment, std::string& Directives, std::string& Description);
    /// Copies the project's options into Options; leaves it untouched without a project.
    virtual void GetOptions(TOptions& Options);
    /// The project's options read in place (the cleared record without a project), for
    /// callers that only read them: GetOptions copies eleven strings.
    const TOptions& ProjectOptions();
    /// Whether the project reads Pascal the extended way (false without a project).
    bool ExtendedReading();
    /// Field := Text, kept with the texts of the item's unit, or in a block of its own for
    /// an item of no unit.
    void SetText(TText& Field, std::string_view Text);
    /// Nearest THelpType from the item itself upwards, or null.
    virtual THelpType* OwnerType();
    /// Nearest THelpUnit from the item itself upwards, or null.
    virtual THelpUnit* OwnerUnit();
    /// Nearest THelpProject from the owner upwards, or null.
    virtual THelpProject* Project();
    /// Text of a bracketed list without the outer brackets; current token: the closer.
    virtual std::string ReadParenthesized(TmPasParser& Parser);
    /// Text up to the next ";" outside parentheses; current token: that ";".
    virtual std::string ReadToSemicolon(TmPasParser& Parser);
    /// Text up to a directive keyword or ";" outside parentheses; current token: it.
    virtual std::string ReadToKeyword(TmPasParser& Parser);
    /// Base version: the first unit of the project that declares Name; during a build
    /// the build's lookup answers.
    virtual THelpItem* FindItem(const std::string& Name, const TNameLookup* Build = nullptr);
    /// Whether the current token starts a new section.
    virtual bool IsSectionKeyword(TmPasParser& Parser);
    /// Every CR becomes a blank, every LF is dropped.
    virtual std::string JoinLines(const std::string& Text);
    /// Applies the first-line directive words.
    virtual void ParseDirectives(const std::string& Directives);
    virtual void MakeInvisible();
    virtual void MakeVisible();
    /// Reads the declaration; the base version does nothing.
    virtual void Parse(TmPasParser& Parser);

protected:

    // Owners never change, so the walks up the owner tree are done once, at construction;
    // a unit or type sets its own link in its constructor.
    THelpProject* FProjectLink = nullptr;
    THelpUnit* FUnitLink = nullptr;
    THelpType* FTypeLink = nullptr;
};
