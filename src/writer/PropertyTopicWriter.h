#pragma once

#include "platform/FileSystem.h"

#include <string>

class TBuildContext;
class THelpProperty;

/// Writes the topic of a property, event or field: its page ("PropertyPage") and the
/// credit.
class TPropertyTopicWriter {
public:
    explicit TPropertyTopicWriter(TBuildContext& Build) : FBuild(Build) {}
    void WriteTopic(THelpProperty& Property, TTextFile& F);
    /// The declaration its topic shows in the specified reading, and for a field: name,
    /// parameters, type, and the specifiers when the storage word asks for them.
    std::string SpecifiedDeclaration(THelpProperty& Property);
    /// A property's declaration as the extended reading shows it: as written, from the word
    /// "property" to its last directive.
    std::string DeclarationAsWritten(THelpProperty& Property);

private:
    TBuildContext& FBuild;
};
