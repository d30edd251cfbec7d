#pragma once

#include "model/DocComment.h"
#include "model/NameLookup.h"
#include "model/Options.h"
#include "platform/Component.h"
#include "platform/FileSystem.h"
#include "platform/SortedNameList.h"
#include "platform/TextStore.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class THelpType;
class THelpUnit;

/// The base of every documented declaration: place in the owner tree, directive words,
/// visibility directives, and the owner links.
class THelpItem : public TComponent {
public:
    explicit THelpItem(TComponent* AOwner);
    ~THelpItem() override;

    /// Where the declaration is written: the line its name stands on (1 for the first),
    /// and its file among its unit's FSourceFiles; line 0 when that is not known. Packed
    /// into one word, which fits beside the small fields.
    uint32_t SourceLine() const { return FSourcePlace & MaxSourceLine; }
    uint32_t SourceFile() const { return FSourcePlace >> SourceLineBits; }
    /// A line or file beyond what the word holds leaves the place unknown.
    void SetSource(uint32_t File, uint32_t Line);

    /// The compiler options whose definition shows the item (Add) or hides it (Remove), as
    /// its directives name them.
    struct TCompilerWords {
        TNameSet Add;
        TNameSet Remove;
    };
    /// Empty sets for the items whose directives name none, which are nearly all.
    const TNameSet& CompilerAdd() const { return FExtras ? FExtras->Words.Add : NoCompilerWords(); }
    const TNameSet& CompilerRemove() const { return FExtras ? FExtras->Words.Remove : NoCompilerWords(); }
    /// The sets to fill, made when first asked for.
    TCompilerWords& CompilerWords();

    /// The description as its author structured it, when the comment was written in doc
    /// markup; null for most items, whose FDescription is all they have.
    TDocComment* Doc() const { return FExtras ? FExtras->Doc.get() : nullptr; }
    /// Doc := Comment (null for none).
    void SetDoc(std::unique_ptr<TDocComment> Comment);

    /// Field := Text, kept with the texts of the item's unit, or in a block of its own for
    /// an item of no unit.
    void SetText(TText& Field, std::string_view Text);
    /// Nearest THelpType from the item itself upwards, or null.
    virtual THelpType* OwnerType();
    /// Nearest THelpUnit from the item itself upwards, or null.
    virtual THelpUnit* OwnerUnit();
    /// The project the item belongs to, as the name lookup its FindItem falls back on: the
    /// nearest owner that is one, or null.
    const TNameLookup* Project() const;
    /// Base version: the first unit of the project that declares Name; during a build
    /// the build's lookup answers.
    virtual THelpItem* FindItem(const std::string& Name, const TNameLookup* Build = nullptr);
    virtual void MakeInvisible();
    virtual void MakeVisible();

    static constexpr uint32_t SourceLineBits = 19;
    static constexpr uint32_t MaxSourceLine = (1u << SourceLineBits) - 1;
    static constexpr uint32_t MaxSourceFile = (1u << (32 - SourceLineBits)) - 1;

protected:
    static const TNameSet& NoCompilerWords();
    /// The nearest of From and its owners that is a name lookup, or null.
    static const TNameLookup* NearestLookup(const TComponent* From);

    // Owners never change, so the walks up the owner tree are done once, at construction;
    // a unit or type sets its own link in its constructor. The project is the unit's.
    THelpUnit* FUnitLink = nullptr;
    THelpType* FTypeLink = nullptr;

private:
    // What few declarations have, behind one pointer in every one: a million carry it.
    struct TExtras {
        std::unique_ptr<TDocComment> Doc;
        TCompilerWords Words;
    };
    TExtras& Extras();

    std::unique_ptr<TExtras> FExtras;

public:
    // The small fields side by side at the end, in six bytes: a million declarations carry
    // them, and a routine keeps its own small fields in the two left over.
    /// SetSource's word; read it through SourceLine and SourceFile.
    uint32_t FSourcePlace = 0;
    TLevel FScope = lvPublic;
    bool FForceInvisible : 1;
    bool FForceVisible : 1;
    bool FStorage : 1;
};
