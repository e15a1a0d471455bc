/*
 * Checks the edge behaviour of the containers, the type registry and the random generator: which
 * order survives a change, how ties are broken, which name wins and where a range ends. Each test
 * builds its own object, and the expected values follow from the order of the calls before them.
 */
#include <gmock/gmock.h>

#include "base/ordered_map.h"
#include "base/random.h"
#include "base/simple_priority_queue.h"
#include "base/type_registry.h"

namespace base {
namespace {

using testing::ElementsAre;
using testing::Pair;

// The virtual destructor makes the type polymorphic, which the dynamic casts in the registry test
// need.
struct Shape {
    virtual ~Shape() = default;
};
struct Circle : Shape {};
struct Square : Shape {};

TEST(OrderedMap, KeepsInsertionOrderThroughChanges) {
    OrderedMap<std::string, int> map{{"z", 1}, {"m", 2}, {"a", 3}};
    EXPECT_FALSE(map.TryAdd("m", 9));
    // Removing "z" gives up its place, so setting it again puts it last, while "a" keeps its place
    // when its value changes.
    map.Remove("z");
    map.Set("a", 4);
    map["z"] = 5;

    EXPECT_THAT(std::vector(map.begin(), map.end()), ElementsAre(Pair("m", 2), Pair("a", 4), Pair("z", 5)));
    EXPECT_EQ(map.At("a"), 4);
}

TEST(SimplePriorityQueue, EqualKeysLeaveInOrderOfArrivalEvenAfterAnUpdate) {
    SimplePriorityQueue<char> queue;
    for (const auto& [item, key] : {std::pair('a', 5.f), {'b', 1.f}, {'c', 1.f}, {'d', 0.f}})
        queue.Enqueue(item, key);
    // The key of 'a' falls from 5 to 1 and ties with 'b' and 'c'. It goes before them because it
    // was enqueued first, not last as the time of the update would suggest.
    queue.UpdatePriority('a', 1);

    EXPECT_EQ(queue.Dequeue(), 'd');
    EXPECT_THAT(queue.Items(), ElementsAre('a', 'b', 'c'));
    EXPECT_THROW(queue.GetPriority('d'), InvalidOperationException);
}

TEST(TypeRegistry, APresentNameBeatsAFormerOneAndDuplicatesAreRefused) {
    TypeRegistry registry;
    // "Square" is claimed here as a further name of Circle, and the next line registers it as a
    // main name, which must win.
    registry.Add<Shape, Circle>("Circle", {"Round", "Square"});
    registry.Add<Shape, Square>("Square");

    EXPECT_TRUE(std::dynamic_pointer_cast<Circle>(registry.Find<Shape>("Round")->create()));
    EXPECT_TRUE(std::dynamic_pointer_cast<Square>(registry.Find<Shape>("Square")->create()));
    // Circle was added under Shape, so asking under Circle itself finds nothing.
    EXPECT_EQ(registry.Find<Circle>("Circle"), nullptr);
    EXPECT_THROW((registry.Add<Shape, Square>("Box", {"Round"})), ArgumentException);
}

TEST(RandomGenerator, AnIntegerRangeCoversAllButItsEnd) {
    RandomGenerator random(1);
    std::set<int> seen;
    // With 200 draws from four values, missing one by chance is practically impossible.
    for (int i = 0; i < 200; ++i) seen.insert(random.Range(-1, 3));
    EXPECT_THAT(seen, ElementsAre(-1, 0, 1, 2));
    EXPECT_EQ(random.Range(4, 4), 4);
}

}  // namespace
}  // namespace base
