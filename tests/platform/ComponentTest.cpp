/*
 * Checks how components own one another, using a component that writes its name to a shared log as
 * it is destroyed. The tests build small trees on the heap, delete or detach parts of them, and
 * compare the log with the exact order expected. The same log shows that nothing is destroyed
 * twice or left out.
 */
#include "platform/Component.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Records its name in Log when destroyed (before its own owned components go).
class TCounted : public TComponent {
public:
    // Log is kept by reference, so it must outlive every component that writes to it; the tests
    // declare it first.
    TCounted(TComponent* AOwner, std::string Name, std::vector<std::string>& Log)
        : TComponent(AOwner), FName(std::move(Name)), FLog(Log)
    {
    }
    // A derived destructor's body runs before that of its base class, where the owned components
    // go. So an owner's name comes before those of its components.
    ~TCounted() override { FLog.push_back(FName); }

private:
    std::string FName;
    std::vector<std::string>& FLog;
};

TEST(PlatformComponent, OwnerDestroysOwnedComponentsLastCreatedFirst)
{
    std::vector<std::string> Log;
    auto* Root = new TCounted(nullptr, "root", Log);
    auto* A = new TCounted(Root, "a", Log);
    new TCounted(A, "a1", Log);
    new TCounted(A, "a2", Log);
    auto* B = new TCounted(Root, "b", Log);
    new TCounted(Root, "c", Log);

    // Only direct components count: a1 and a2 belong to a.
    ASSERT_EQ(Root->ComponentCount(), 3);
    EXPECT_EQ(Root->Component(0), A);
    EXPECT_EQ(Root->Component(1), B);
    EXPECT_EQ(A->Owner(), Root);
    EXPECT_EQ(Root->Owner(), nullptr);

    delete Root;
    // Each component finishes its own before the next sibling goes, which is why a2 and a1 follow
    // a.
    EXPECT_EQ(Log, (std::vector<std::string>{"root", "c", "b", "a", "a2", "a1"}));
}

TEST(PlatformComponent, ComponentDestroyedAloneLeavesItsOwnersList)
{
    std::vector<std::string> Log;
    auto* Root = new TCounted(nullptr, "root", Log);
    auto* A = new TCounted(Root, "a", Log);
    auto* B = new TCounted(Root, "b", Log);
    new TCounted(B, "b1", Log);
    auto* C = new TCounted(Root, "c", Log);

    delete B;
    ASSERT_EQ(Root->ComponentCount(), 2);
    EXPECT_EQ(Root->Component(0), A);
    // c has moved up from index 2 to fill the gap.
    EXPECT_EQ(Root->Component(1), C);
    EXPECT_EQ(Log, (std::vector<std::string>{"b", "b1"}));

    // Each one destroyed exactly once: b is not destroyed again with its owner.
    delete Root;
    EXPECT_EQ(Log, (std::vector<std::string>{"b", "b1", "root", "c", "a"}));
}

TEST(PlatformComponent, DetachedComponentsAreTheCallersToRelease)
{
    std::vector<std::string> Log;
    auto* Root = new TCounted(nullptr, "root", Log);
    auto* A = new TCounted(Root, "a", Log);
    new TCounted(A, "a1", Log);
    auto* B = new TCounted(Root, "b", Log);

    const std::vector<TComponent*> Owned = Root->DetachOwned();
    // The list comes in the order in which the owner would have destroyed them, last created
    // first.
    EXPECT_EQ(Owned, (std::vector<TComponent*>{B, A}));
    EXPECT_EQ(Root->ComponentCount(), 0);
    EXPECT_EQ(A->Owner(), nullptr);
    // Only the top level is detached; a still owns a1 and takes it along when deleted.
    EXPECT_EQ(A->ComponentCount(), 1);
    delete Root;
    EXPECT_EQ(Log, (std::vector<std::string>{"root"}));
    for (TComponent* C : Owned)
        delete C;
    EXPECT_EQ(Log, (std::vector<std::string>{"root", "b", "a", "a1"}));
}

} // namespace
