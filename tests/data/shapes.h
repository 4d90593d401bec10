// The shared shapes of the datasets as a reader takes them: item counts, currency amounts, property bonuses
// (lists, single tuples and the flattened column forms), weighted pools and value bands. The host reads them
// in the game; this reader is what the data tests check the sample client's rows with.
#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "dataset/value.h"

namespace shipdata::data_test {

using dataset::Value;

// Where a value stands, for messages: `drop[12].item`.
struct Where {
  std::string dataset;
  std::string key_path;  // "[12]", "[\"name\"]", "[1][3]"
  std::string column;
  std::string Text() const { return dataset + key_path + (column.empty() ? "" : "." + column); }
};

// A value of the wrong kind for its shape; the message names dataset, key path and column.
class ShapeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// How a field holds its shape: a list of tuples, or one tuple where the dataset's declaration says so.
enum class Form { List, Single, Numbered };  // Numbered: {n, ItemId, count}, an ItemCount only

struct ItemCount {
  long long id = 0;     // ItemId or EquipmentId; -2 is a cost that is no item
  long long count = 0;
  bool is_item() const { return id != -2; }
};

struct CurrencyAmount {
  long long code = 0;
  long long amount = 0;
};

struct PropBonus {
  long long prop = 0;  // BattlePropId
  double value = 0;
  double value_max = 0;  // the top of a value range (equal to `value` where the form gives one value)
  long long mode = 0;    // 0 adds, 1 multiplies
};

std::vector<ItemCount> ReadItemCounts(const Value& field, Form form, const Where& where);
std::vector<CurrencyAmount> ReadCurrencyAmounts(const Value& field, Form form, const Where& where);
std::vector<PropBonus> ReadPropBonuses(const Value& field, Form form, const Where& where);

// The text pair "{4201,1}": two integers between braces, a comma between, no blanks. Never run as code.
std::optional<std::pair<long long, long long>> ParseTextPair(const std::string& text);

// The flattened forms of a property bonus list in one record.
// `PropType`K, `Value`K, `MulityOrPlus`K (K = 1 to 4; `PropType`K 0 is an empty slot).
std::vector<PropBonus> ReadNumberedPropColumns(const Value& record, const Where& where);
// `p`K, `p`K`value`, `p`K`type` (K = 1 to 4; `p`K 0 is an empty slot).
std::vector<PropBonus> ReadPColumns(const Value& record, const Where& where);
// The rune form: inner records keyed by BattlePropId holding `property_number` or
// `property_number_min`/`property_number_max`, and `MulityOrPlus`.
std::vector<PropBonus> ReadRuneProperties(const Value& record, const Where& where);
// The affix form: one `PropType` with the range `Min` to `Max1` (`Max2` the upper range's top) and
// `MulityOrPlus`.
std::vector<PropBonus> ReadAffix(const Value& record, const Where& where);

// One member of a weighted pool.
struct PoolMember {
  std::string key_path;  // where the member's row stands
  long long weight = 0;
};

struct Pool {
  std::vector<PoolMember> members;
  long long sum() const;
  // weight / pool sum; 0 for every member of a pool whose weights are all 0.
  double Chance(std::size_t member) const;
};

// How the rows of a dataset gather into pools.
// Members: every inner record of a two-level dataset, as one pool.
enum class PoolKey { Whole, Column, Outer, Members };

// The pools of the `weight` column of `dataset`'s records, by pool key (its text: the group value's number
// or text, or "" for the whole dataset). An absent weight is 0; a weight that is not a whole number of 0 or
// more is a ShapeError.
std::map<std::string, Pool> ReadPools(const Value& dataset, const std::string& dataset_name,
                                      const std::string& weight, PoolKey by, const std::string& group_column = "");

// The inline form: one field holding a list of {member, weight} pairs (a pet skill quality roll).
Pool ReadInlinePool(const Value& field, const Where& where);

// With a pool weight column (`Pool_weight`), a draw first picks a pool, then a member: the member's chance
// is the pool's chance among the pools times its chance within its pool.
double ChanceWithPoolWeight(const std::map<std::string, Pool>& pools, const std::map<std::string, long long>& pool_weights,
                            const std::string& pool, std::size_t member);

struct ValueBand {
  long long from = 0;
  long long to = 0;
  std::vector<double> values;
};

std::vector<ValueBand> ReadBands(const Value& field, const Where& where);
// "" when the bands are contiguous from the first and end at an open bound; else what is wrong.
std::string CheckBands(const std::vector<ValueBand>& bands);
// The band with from <= x <= to, or null outside every band.
const ValueBand* FindBand(const std::vector<ValueBand>& bands, long long x);

// Keys and numbers as the messages write them.
std::string KeyText(const Value& key);
std::string ValueText(const Value& v);

// Calls f(key, value) on each entry of a table: its list part first, keyed 1, 2, ..., then its keyed entries.
template <typename F>
void EachEntry(const dataset::Table& t, F f) {
  for (std::size_t i = 0; i < t.array().size(); ++i) f(Value(static_cast<double>(i + 1)), t.array()[i]);
  for (const auto& [k, v] : t.entries()) f(k, v);
}

}  // namespace shipdata::data_test
