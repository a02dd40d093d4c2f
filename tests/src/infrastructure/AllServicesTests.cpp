/*
 * Exercises a registry that finds services by interface type and also keeps a list for disposal.
 * Lookup returns the latest registration for an interface, while the disposal list still holds the
 * replaced ones, in order of registration. Test services append their name to a global log when
 * disposed, and the fixture clears that log before each test, so the log shows who was disposed
 * and in what order.
 */
#include "infrastructure/registry/AllServices.h"
#include "infrastructure/registry/IService.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace Infrastructure;

namespace {

std::vector<std::string> g_disposed;

struct IFirst : IService {};
struct ISecond : IService {};

// Derives from IService twice, once through each interface, so an IFirst pointer and an ISecond
// pointer to one object hold different addresses. A failing instance throws before it logs, so its
// name does not appear in g_disposed.
struct Disposable : IFirst, ISecond, IDisposable {
    std::string name;
    bool fail = false;
    explicit Disposable(std::string n, bool f = false) : name(std::move(n)), fail(f) {}
    void Dispose() override {
        if (fail) throw std::runtime_error("dispose " + name);
        g_disposed.push_back(name);
    }
};

struct Plain : IFirst {};

class AllServicesTest : public ::testing::Test {
protected:
    void SetUp() override { g_disposed.clear(); }
    AllServices services;
};

} // namespace

TEST_F(AllServicesTest, UnregisteredInterfaceYieldsNothing) { EXPECT_EQ(services.Single<IFirst>(), nullptr); }

TEST_F(AllServicesTest, RequireNamesTheMissingInterface) {
    try {
        services.Require<IFirst>();
        FAIL() << "IFirst is not registered";
    } catch (const std::logic_error& error) {
        EXPECT_NE(std::string(error.what()).find("IFirst"), std::string::npos) << error.what();
        EXPECT_EQ(std::string(error.what()).find("5IFirst"), std::string::npos) << "readable, not mangled: " << error.what();
    }
    auto& registered = services.RegisterSingle<IFirst>(std::make_shared<Plain>());
    // RegisterSingle returns a reference to the registered instance, and Require must give back
    // that very object. The cast brings both sides to the same pointer type.
    EXPECT_EQ(&services.Require<IFirst>(), static_cast<IFirst*>(&registered));
}

TEST_F(AllServicesTest, SecondRegistrationReplacesTheFirstAndBothAreDisposedInOrder) {
    services.RegisterSingle<IFirst>(std::make_shared<Disposable>("early"));
    auto& late = services.RegisterSingle<IFirst>(std::make_shared<Disposable>("late"));
    EXPECT_EQ(services.Single<IFirst>(), static_cast<IFirst*>(&late));
    services.DisposeAll();
    EXPECT_EQ(g_disposed, (std::vector<std::string>{"early", "late"}));
    // The second call runs over the same two entries again, 2 + 2 = 4 names, so a service's
    // Dispose must cope with being called more than once.
    services.DisposeAll();
    EXPECT_EQ(g_disposed.size(), 4u) << "the disposal list is kept";
}

TEST_F(AllServicesTest, OneInstanceUnderTwoInterfacesIsTheSameObject) {
    auto shared = std::make_shared<Disposable>("both");
    services.RegisterSingle<IFirst>(shared);
    services.RegisterSingle<ISecond>(shared);
    // The two interface pointers have unrelated types, so both are cast back to Disposable before
    // they are compared.
    EXPECT_EQ(dynamic_cast<Disposable*>(services.Single<IFirst>()), dynamic_cast<Disposable*>(services.Single<ISecond>()));
    // Replacing the IFirst entry must leave the ISecond entry alone, even though both held the
    // same object.
    services.RegisterSingle<IFirst>(std::make_shared<Plain>());
    EXPECT_NE(dynamic_cast<Plain*>(services.Single<IFirst>()), nullptr);
    EXPECT_EQ(dynamic_cast<Disposable*>(services.Single<ISecond>()), shared.get());
}

TEST_F(AllServicesTest, DisposeAllStopsAtTheFirstFailure) {
    services.RegisterSingle<IFirst>(std::make_shared<Disposable>("a"));
    services.RegisterSingle<IFirst>(std::make_shared<Disposable>("b", true));
    services.RegisterSingle<IFirst>(std::make_shared<Disposable>("c"));
    // The exception from b leaves DisposeAll at once: a was already disposed, and c, registered
    // after b, is not reached.
    EXPECT_THROW(services.DisposeAll(), std::runtime_error);
    EXPECT_EQ(g_disposed, (std::vector<std::string>{"a"}));
}

// Entries belong to a registry object, not to the interface type as a whole: registering in one or
// clearing it does not show in the other.
TEST_F(AllServicesTest, TwoRegistriesKeepTheirOwnSlots) {
    AllServices other;
    auto& mine = services.RegisterSingle<IFirst>(std::make_shared<Plain>());
    EXPECT_EQ(other.Single<IFirst>(), nullptr);
    auto& theirs = other.RegisterSingle<IFirst>(std::make_shared<Plain>());
    EXPECT_EQ(services.Single<IFirst>(), static_cast<IFirst*>(&mine));
    EXPECT_EQ(other.Single<IFirst>(), static_cast<IFirst*>(&theirs));
    services.Clear();
    EXPECT_EQ(services.Single<IFirst>(), nullptr);
    EXPECT_EQ(other.Single<IFirst>(), static_cast<IFirst*>(&theirs));
}
