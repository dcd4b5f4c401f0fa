/*
 * Checks an rt::FieldMap with four inline places against std::map, which acts as the model of
 * correct behaviour. The contents() overloads flatten either container, in iteration order, into a
 * vector of string pairs, so one comparison covers keys, values, order and duplicates. The tests
 * go from random single operations to copies and moves, bulk assign(), its cost in moves, and
 * erase_if(). The random seeds are constant, so a failing step can be reached again with the same
 * build.
 */
#include "runtime/FieldMap.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "runtime/Value.h"

namespace {

using Fields = rt::FieldMap<rt::Value, 4>;
using Model = std::map<std::string, std::string, std::less<>>;

std::vector<std::pair<std::string, std::string>> contents(const Fields& fields)
{
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& [key, value] : fields)
        out.emplace_back(key, value.toString());
    return out;
}

// The range constructor turns the model's pairs with const keys into plain string pairs, so both
// overloads return the same type and EXPECT_EQ can compare them.
std::vector<std::pair<std::string, std::string>> contents(const Model& model) { return {model.begin(), model.end()}; }

// Random sets, erasures and reads against std::map, through the inline
// array, its growth to the heap and the searched sizes beyond eight keys.
TEST(FieldMapTest, BehavesAsAnOrderedMap)
{
    for (const std::size_t keyCount : {3u, 6u, 20u}) {
        std::mt19937 random(static_cast<std::uint32_t>(keyCount));
        Fields fields;
        Model model;
        for (int step = 0; step < 400; ++step) {
            // Keys of different lengths, shared prefixes and bytes above 0x7f: "k1", "k1x", "k10é", …
            static constexpr const char* kSuffixes[] = {"", "x", "é"};
            const std::string key = "k" + std::to_string(random() % keyCount) + kSuffixes[random() % 3];
            switch (random() % 4) {
            case 0:
            case 1: {
                // The step number differs on each pass, so a set that leaves an older value in
                // place shows up in the comparison below.
                const std::string value = std::to_string(step);
                fields.insert_or_assign(key, rt::Value(value));
                model.insert_or_assign(key, value);
                break;
            }
            case 2:
                EXPECT_EQ(fields.erase(key), model.erase(key)) << key;
                break;
            case 3: {
                // "e" never equals a step number, so an emplace() that overwrote an existing entry
                // would be visible in the contents, not just in the returned flag.
                const bool inserted = fields.emplace(key, rt::Value("e")).second;
                EXPECT_EQ(inserted, model.emplace(key, "e").second) << key;
                break;
            }
            }
            ASSERT_EQ(contents(fields), contents(model)) << "keys " << keyCount << ", step " << step;
            // Iteration in the right order does not prove the search, so every key is looked up
            // too; count() goes first because find() is dereferenced after it.
            for (const auto& [k, v] : model) {
                ASSERT_EQ(fields.count(k), 1u) << k;
                ASSERT_EQ(fields.find(k)->second.toString(), v) << k;
            }
            ASSERT_EQ(fields.find("absent"), fields.end());
        }
    }
}

TEST(FieldMapTest, CopiesAndMovesKeepTheEntriesInlineOrOnTheHeap)
{
    // With four inline places, 4 is the last size that fits and 5 the first that does not.
    for (const int size : {2, 4, 5, 12}) {
        Fields original;
        for (int i = size - 1; i >= 0; --i)
            original[std::to_string(i)] = rt::Value(std::string(20, static_cast<char>('a' + i)));
        const auto expected = contents(original);

        Fields copy(original);
        EXPECT_EQ(contents(copy), expected) << size;
        Fields moved(std::move(copy));
        EXPECT_EQ(contents(moved), expected) << size;
        EXPECT_TRUE(copy.empty());  // NOLINT(bugprone-use-after-move): a moved-from map is empty

        Fields assigned;
        // The "zz" entry gives the target something to lose: it would still be there if assignment
        // merged the maps instead of replacing the contents. The move assignment below uses the
        // same check.
        assigned["zz"] = rt::Value(1);
        assigned = original;
        EXPECT_EQ(contents(assigned), expected) << size;
        Fields moveAssigned;
        moveAssigned["zz"] = rt::Value(1);
        moveAssigned = std::move(assigned);
        EXPECT_EQ(contents(moveAssigned), expected) << size;
        EXPECT_TRUE(moveAssigned == original);
        // These entries came from original through a copy and a move. Erasing one here and finding
        // original unchanged shows that the two share no storage.
        moveAssigned.erase(moveAssigned.begin());
        EXPECT_EQ(moveAssigned.size(), static_cast<std::size_t>(size - 1));
        EXPECT_EQ(contents(original), expected);
    }
}

// assign() of entries in any order gives what inserting them in turn gives,
// over a map that was empty, inline or on the heap.
TEST(FieldMapTest, AssignGivesTheEntriesInKeyOrderTheLastOfAKeyStaying)
{
    std::mt19937 random(7);
    for (const std::size_t count : {0u, 1u, 4u, 5u, 9u, 40u, 300u}) {
        for (const std::size_t before : {0u, 3u, 12u}) {
            Fields fields;
            // The "old" keys are missing from the model, so one that survives assign() fails the
            // comparison.
            for (std::size_t i = 0; i < before; ++i)
                fields["old" + std::to_string(i)] = rt::Value(1);
            std::vector<Fields::value_type> entries;
            Model model;
            for (std::size_t i = 0; i < count; ++i) {
                // Fewer possible keys than entries forces duplicates: nine entries draw from k0 to
                // k4, so some key must repeat and its last value must win.
                const std::string key = "k" + std::to_string(random() % (count / 2 + 1));
                entries.emplace_back(key, rt::Value(std::to_string(i)));
                model.insert_or_assign(key, std::to_string(i));
            }
            fields.assign(entries);
            ASSERT_EQ(contents(fields), contents(model)) << count << " entries over " << before;
            for (const auto& [k, v] : model)
                ASSERT_EQ(fields.find(k)->second.toString(), v) << k;
        }
    }
}

// A value that counts the moves of every instance.
struct Counted {
    static inline std::size_t moves = 0;
    Counted() = default;
    Counted(const Counted&) = default;
    // Copies are not counted, so noexcept matters: std::vector, for one, copies elements on growth
    // when their move may throw, and that work would be missed here.
    Counted(Counted&&) noexcept { ++moves; }
    Counted& operator=(const Counted&) = default;
    Counted& operator=(Counted&&) noexcept
    {
        ++moves;
        return *this;
    }
};

// Keys in descending order: one by one each insert moves every entry after
// it (n²/2 moves in all); assign sorts them once.
TEST(FieldMapTest, AssignOfKeysInDescendingOrderTakesNLogNMoves)
{
    constexpr std::size_t n = 10'000;
    std::vector<rt::FieldMap<Counted, 4>::value_type> entries;
    for (std::size_t i = n; i > 0; --i)
        entries.emplace_back(std::to_string(100'000 + i), Counted());
    rt::FieldMap<Counted, 4> fields;
    // Filling the vector has already moved values, so the count starts again just before the call
    // being measured.
    Counted::moves = 0;
    fields.assign(entries);
    EXPECT_EQ(fields.size(), n);
    EXPECT_EQ(fields.begin()->first, "100001");
    // The base-2 logarithm of 10,000 is about 13.3, rounded up to 14, which allows 280,000 moves;
    // n²/2 would be 50 million.
    EXPECT_LE(Counted::moves, 2 * n * 14) << "n log n, not n²";
}

TEST(FieldMapTest, EraseIfKeepsTheOthersInOrder)
{
    Fields fields;
    for (int i = 0; i < 12; ++i)
        fields[std::to_string(10 + i)] = rt::Value(i);
    // The values are 0 to 11; the four multiples of three stay and the other eight go.
    EXPECT_EQ(fields.erase_if([](const auto& entry) { return *entry.second.integer() % 3 != 0; }), 8u);
    EXPECT_EQ(contents(fields),
              (std::vector<std::pair<std::string, std::string>>{{"10", "0"}, {"13", "3"}, {"16", "6"}, {"19", "9"}}));
    EXPECT_EQ(fields.find("16")->second, rt::Value(6));
}

}  // namespace
