#pragma once

#include "model/Options.h"
#include "platform/Component.h"
#include "platform/FileSystem.h"
#include "platform/SortedNameList.h"
#include "platform/TextStore.h"

#include <string>
#include <string_view>

class TBuildContext;
class THelpProject;
class THelpType;
class THelpUnit;

/// The base of every documented declaration: place in the owner tree, directive words,
/// visibility, and description text to RTF.
class THelpItem : public TComponent {
public:
    explicit THelpItem(TComponent* AOwner);
    ~THelpItem() override;

    // The small fields side by side: a million declarations carry them.
    bool FForceInvisible = false;
    bool FForceVisible = false;
    TLevel FScope = lvPublic;
    bool FStorage = false;
    TNameSet FCompilerAdd;
    TNameSet FCompilerRemove;

    /// Re-reads a parameter list, linking the type after each colon.
    virtual std::string LinkDeclaration(TBuildContext& Build, TTextRef Declaration);
    std::string LinkDeclaration(TTextRef Declaration);
    /// Description or declaration text to RTF, with tags and cross-reference jumps.
    virtual std::string DescriptionToRtf(TBuildContext& Build, TTextRef Text, bool AutoLink);
    std::string DescriptionToRtf(TTextRef Text, bool AutoLink);
    /// Declaration text to RTF: DescriptionToRtf with AutoLink, except that the extended
    /// reading shows "<" and ">" as written (TList<Integer>) rather than as tags.
    std::string DeclarationToRtf(TBuildContext& Build, TTextRef Text);
    std::string DeclarationToRtf(TTextRef Text);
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
    /// Base version: the first unit of the project that declares Name; during a build
    /// the build's lookup answers.
    virtual THelpItem* FindItem(const std::string& Name, const TBuildContext* Build = nullptr);
    /// Base version: the closing credit paragraph.
    virtual void WriteTopic(TBuildContext& Build, TTextFile& F);
    /// WriteTopic outside a build, with a build context of its own.
    void WriteTopic(TTextFile& F);
    virtual void MakeInvisible();
    virtual void MakeVisible();
    /// The visibility decision, made at build time.
    virtual bool IsVisible();

protected:
    /// The conversion behind DescriptionToRtf and DeclarationToRtf; Tags: whether "<...>"
    /// is a tag.
    std::string ConvertToRtf(TBuildContext& Build, TTextRef Text, bool AutoLink, bool Tags);

    // Owners never change, so the walks up the owner tree are done once, at construction;
    // a unit or type sets its own link in its constructor.
    THelpProject* FProjectLink = nullptr;
    THelpUnit* FUnitLink = nullptr;
    THelpType* FTypeLink = nullptr;
};
