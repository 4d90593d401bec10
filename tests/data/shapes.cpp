/*
 * Turns loosely typed dataset values into item counts, currency amounts, property bonuses,
 * weighted pools and value bands, and throws a ShapeError naming the place at the first value that
 * does not fit. The three list shapes pass through ReadList, which settles the form of the field
 * and hands each tuple to a reader its caller supplies; the flattened column forms go through
 * ReadSlots and FieldNumber. Kind checks come before element reads, because the helpers use
 * as_table() without testing it. Pools and bands are plain data afterwards, so the chance and
 * lookup functions work without the dataset.
 */
#include "data/shapes.h"

#include <cmath>
#include <cstdio>

#include "dataset/serializer.h"

namespace shipdata::data_test {

// A table or nil shows only its kind, so a message never spills a whole nested table.
std::string ValueText(const Value& v) {
  if (v.is_number()) return dataset::StandardNumberText(v.as_number());
  if (v.is_text()) return "\"" + v.as_text() + "\"";
  if (v.is_boolean()) return v.as_boolean() ? "true" : "false";
  return dataset::KindName(v.kind());
}

std::string KeyText(const Value& key) { return "[" + ValueText(key) + "]"; }

namespace {

// Being noreturn, it lets the readers use a value right after the failed-check branch without an
// else or a dummy return.
[[noreturn]] void Fail(const Where& where, const std::string& what) { throw ShapeError(where.Text() + ": " + what); }

// A shape element: a number, whole where `whole` asks for it.
double Element(const Value& tuple, std::size_t i, bool whole, const Where& where, const char* shape) {
  // The tuple must already be known to be a table; the readers run CheckTuple or an equal test
  // first. The index is 0-based here and 1-based in the messages.
  const auto& a = tuple.as_table()->array();
  if (i >= a.size() || !a[i].is_number())
    Fail(where, std::string(shape) + " element " + std::to_string(i + 1) + " is " +
                    (i >= a.size() ? "missing" : std::string("a ") + dataset::KindName(a[i].kind())) +
                    ", not a number");
  double n = a[i].as_number();
  if (whole && (!dataset::IsIntegerKey(n)))
    Fail(where, std::string(shape) + " element " + std::to_string(i + 1) + " = " + ValueText(a[i]) +
                    " is not a whole number");
  return n;
}

// Demands exactly `size` list elements and no keyed entries, so a tuple with an extra or a named
// element is refused instead of being cut short.
void CheckTuple(const Value& tuple, std::size_t size, const Where& where, const char* shape) {
  if (!tuple.is_table())
    Fail(where, std::string(shape) + " is a " + dataset::KindName(tuple.kind()) + ", not a table");
  const auto& t = *tuple.as_table();
  if (t.array().size() != size || !t.entries().empty())
    Fail(where, std::string(shape) + " holds " + std::to_string(t.size()) + " elements, not " + std::to_string(size));
}

// The four reading steps, shared by the three list shapes: `tuple` reads one tuple of the shape.
template <typename T, typename ReadTuple>
std::vector<T> ReadList(const Value& field, Form form, const Where& where, const char* shape, ReadTuple tuple,
                        bool text_pair) {
  // Nil, an empty table and {0} all give an empty list; every other field gives at least one tuple
  // or throws.
  std::vector<T> out;
  if (field.is_nil()) return out;
  if (field.is_text()) {
    auto pair = text_pair ? ParseTextPair(field.as_text()) : std::nullopt;
    if (!pair) Fail(where, ValueText(field) + " is no " + shape + (text_pair ? " text pair" : ""));
    // The parsed pair is rebuilt as a two-element table so that it meets the same tuple checks as
    // a real one. A numbered ItemCount wants three elements, so a text pair under that form fails
    // in CheckTuple.
    Value t = Value(dataset::Table::Make());
    t.as_table()->append(Value(static_cast<double>(pair->first)));
    t.as_table()->append(Value(static_cast<double>(pair->second)));
    out.push_back(tuple(t, where));
    return out;
  }
  if (!field.is_table()) Fail(where, std::string("a ") + dataset::KindName(field.kind()) + ", not a list of " + shape);
  const auto& t = *field.as_table();
  if (t.empty()) return out;
  // With the empty table gone and keyed entries refused, the list part has a first element, which
  // the next read relies on.
  if (!t.entries().empty()) Fail(where, std::string(shape) + " list with keys beside its elements");
  const Value& first = t.array()[0];
  // A number in first place means the field is itself the tuple. {4201,1} is one tuple under
  // Form::Single and an error under Form::List, while {{4201,1},{4202,3}} is read as two tuples
  // under either form.
  if (first.is_number()) {
    if (t.array().size() == 1 && first.as_number() == 0) return out;  // {0}
    if (form != Form::List) {
      out.push_back(tuple(field, where));
      return out;
    }
    Fail(where, std::string(shape) + " list whose first element is the number " + ValueText(first) +
                    ", not a tuple");
  }
  for (std::size_t i = 0; i < t.array().size(); ++i) {
    // A fresh copy for each element keeps the indexes from piling up: the second tuple reads as
    // column[2], not column[1][2].
    Where at = where;
    at.column += "[" + std::to_string(i + 1) + "]";
    out.push_back(tuple(t.array()[i], at));
  }
  return out;
}

}  // namespace

std::optional<std::pair<long long, long long>> ParseTextPair(const std::string& text) {
  // Digits only, with an optional leading minus: a text that is anything else is no pair.
  std::size_t i = 0;
  // Reads one integer at the shared cursor `i` and leaves `i` on the character after it, so the
  // calls below must run in text order.
  auto integer = [&](long long* out) {
    bool negative = i < text.size() && text[i] == '-';
    if (negative) ++i;
    std::size_t start = i;
    // At most 15 digits are taken, which keeps the number well inside long long and exact when
    // ReadList turns it into a double.
    long long n = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9' && i - start < 15) n = n * 10 + (text[i++] - '0');
    // Fails when no digit was read, as for a lone minus, or when a 16th digit follows; a long
    // number is refused, not truncated.
    if (i == start || (i < text.size() && text[i] >= '0' && text[i] <= '9')) return false;
    *out = negative ? -n : n;
    return true;
  };
  std::pair<long long, long long> pair;
  if (i >= text.size() || text[i++] != '{' || !integer(&pair.first)) return std::nullopt;
  if (i >= text.size() || text[i++] != ',' || !integer(&pair.second)) return std::nullopt;
  // The closing brace must be the last character. For "{4201,1}" the cursor stands at 7 and the
  // size is 8, so it passes; a trailing blank makes the size 9 and the text no pair.
  if (i + 1 != text.size() || text[i] != '}') return std::nullopt;
  return pair;
}

std::vector<ItemCount> ReadItemCounts(const Value& field, Form form, const Where& where) {
  auto tuple = [form](const Value& v, const Where& at) {
    bool numbered = form == Form::Numbered;
    CheckTuple(v, numbered ? 3 : 2, at, numbered ? "numbered ItemCount" : "ItemCount");
    // The numbered form {n, ItemId, count} shifts both reads by one; its n counts toward the size
    // but does not reach the result.
    std::size_t base = numbered ? 1 : 0;
    ItemCount c{static_cast<long long>(Element(v, base, true, at, "ItemCount")),
                static_cast<long long>(Element(v, base + 1, true, at, "ItemCount"))};
    if (c.id < 0 && c.id != -2) Fail(at, "ItemCount id " + std::to_string(c.id) + " (no negative id but -2)");
    return c;
  };
  return ReadList<ItemCount>(field, form, where, "ItemCount", tuple, true);
}

// Text pairs are switched off for this shape, so a text such as "{1,50}" throws here although
// ReadItemCounts accepts it.
std::vector<CurrencyAmount> ReadCurrencyAmounts(const Value& field, Form form, const Where& where) {
  auto tuple = [](const Value& v, const Where& at) {
    CheckTuple(v, 2, at, "CurrencyAmount");
    CurrencyAmount c{static_cast<long long>(Element(v, 0, true, at, "CurrencyAmount")),
                     static_cast<long long>(Element(v, 1, true, at, "CurrencyAmount"))};
    if (c.amount < 0) Fail(at, "CurrencyAmount amount " + std::to_string(c.amount) + " is below 0");
    return c;
  };
  return ReadList<CurrencyAmount>(field, form, where, "CurrencyAmount", tuple, false);
}

std::vector<PropBonus> ReadPropBonuses(const Value& field, Form form, const Where& where) {
  auto tuple = [](const Value& v, const Where& at) {
    CheckTuple(v, 3, at, "PropBonus");
    PropBonus b;
    b.prop = static_cast<long long>(Element(v, 0, true, at, "PropBonus"));
    // The value may be fractional, unlike prop and mode. Setting both ends makes a fixed bonus a
    // range of zero width.
    b.value = b.value_max = Element(v, 1, false, at, "PropBonus");
    b.mode = static_cast<long long>(Element(v, 2, true, at, "PropBonus"));
    return b;
  };
  return ReadList<PropBonus>(field, form, where, "PropBonus", tuple, false);
}

namespace {

// An absent column reads as 0, the same as a stored 0. The record must have passed CheckRecord,
// since it is used as a table at once.
double FieldNumber(const Value& record, const std::string& name, const Where& where, bool whole) {
  const Value& v = record.as_table()->get(name);
  if (v.is_nil()) return 0;
  Where at = where;
  at.column = name;
  if (!v.is_number()) Fail(at, std::string("a ") + dataset::KindName(v.kind()) + ", not a number");
  if (whole && !dataset::IsIntegerKey(v.as_number())) Fail(at, ValueText(v) + " is not a whole number");
  return v.as_number();
}

void CheckRecord(const Value& record, const Where& where) {
  if (!record.is_table()) Fail(where, std::string("a ") + dataset::KindName(record.kind()) + ", not a record");
}

// `name` gives the column for slot k and part: 0 the property, 1 its value, 2 its mode.
std::vector<PropBonus> ReadSlots(const Value& record, const Where& where, std::string (*name)(int, int)) {
  CheckRecord(record, where);
  std::vector<PropBonus> out;
  for (int k = 1; k <= 4; ++k) {
    PropBonus b;
    b.prop = static_cast<long long>(FieldNumber(record, name(k, 0), where, true));
    // An empty slot is skipped, not the end: slots 1 and 3 filled give two bonuses, so an index in
    // the result is no slot number. The other columns of an empty slot are not checked.
    if (b.prop == 0) continue;
    b.value = b.value_max = FieldNumber(record, name(k, 1), where, false);
    b.mode = static_cast<long long>(FieldNumber(record, name(k, 2), where, true));
    out.push_back(b);
  }
  return out;
}

}  // namespace

std::vector<PropBonus> ReadNumberedPropColumns(const Value& record, const Where& where) {
  // The lambda must stay without captures, or it no longer converts to the plain function pointer
  // ReadSlots takes. Slot 2 gives PropType2, Value2 and MulityOrPlus2.
  return ReadSlots(record, where, [](int k, int part) {
    return std::string(part == 0 ? "PropType" : part == 1 ? "Value" : "MulityOrPlus") + std::to_string(k);
  });
}

std::vector<PropBonus> ReadPColumns(const Value& record, const Where& where) {
  // Slot 3 gives p3, p3value and p3type.
  return ReadSlots(record, where, [](int k, int part) {
    return "p" + std::to_string(k) + (part == 0 ? "" : part == 1 ? "value" : "type");
  });
}

std::vector<PropBonus> ReadRuneProperties(const Value& group, const Where& where) {
  CheckRecord(group, where);
  std::vector<PropBonus> out;
  auto one = [&](const Value& key, const Value& inner) {
    Where at = where;
    at.key_path += KeyText(key);
    if (!key.is_number() || !dataset::IsIntegerKey(key.as_number())) Fail(at, "a property key that is no BattlePropId");
    CheckRecord(inner, at);
    PropBonus b;
    b.prop = static_cast<long long>(key.as_number());
    // A present `property_number` wins, and the min and max columns are then not read. Without it,
    // a missing end of the range counts as 0.
    if (inner.as_table()->has(Value("property_number"))) {
      b.value = b.value_max = FieldNumber(inner, "property_number", at, false);
    } else {
      b.value = FieldNumber(inner, "property_number_min", at, false);
      b.value_max = FieldNumber(inner, "property_number_max", at, false);
    }
    b.mode = static_cast<long long>(FieldNumber(inner, "MulityOrPlus", at, true));
    out.push_back(b);
  };
  // EachEntry also passes the list part with keys 1, 2 and so on, so properties with small ids are
  // found wherever the table stores them.
  EachEntry(*group.as_table(), one);
  return out;
}

std::vector<PropBonus> ReadAffix(const Value& record, const Where& where) {
  CheckRecord(record, where);
  PropBonus b;
  b.prop = static_cast<long long>(FieldNumber(record, "PropType", where, true));
  if (b.prop == 0) return {};
  b.value = FieldNumber(record, "Min", where, false);
  // The top comes from `Max2`, so the result spans both ranges and `Max1` leaves no trace in it.
  b.value_max = FieldNumber(record, "Max2", where, false);
  b.mode = static_cast<long long>(FieldNumber(record, "MulityOrPlus", where, true));
  return {b};
}

long long Pool::sum() const {
  long long s = 0;
  for (const PoolMember& m : members) s += m.weight;
  return s;
}

double Pool::Chance(std::size_t member) const {
  long long s = sum();
  // A pool whose weights are all 0 draws nothing: every member has chance 0 (never 0/0).
  if (s == 0 || member >= members.size()) return 0;
  return static_cast<double>(members[member].weight) / static_cast<double>(s);
}

std::map<std::string, Pool> ReadPools(const Value& dataset, const std::string& dataset_name,
                                      const std::string& weight, PoolKey by, const std::string& group_column) {
  std::map<std::string, Pool> pools;
  // Adds one record to the named pool, creating the pool at its first member. A record without a
  // weight still joins with 0, so member indexes keep following the rows.
  auto row = [&](const std::string& pool, const std::string& key_path, const Value& record) {
    Where at{dataset_name, key_path, weight};
    CheckRecord(record, at);
    const Value& w = record.as_table()->get(weight);
    long long n = 0;
    if (!w.is_nil()) {
      if (!w.is_number()) Fail(at, std::string("a ") + dataset::KindName(w.kind()) + ", not a weight");
      if (!dataset::IsIntegerKey(w.as_number()) || w.as_number() < 0)
        throw ShapeError(at.Text() + " = " + ValueText(w) + ": a weight is a whole number, 0 or more");
      n = static_cast<long long>(w.as_number());
    }
    pools[pool].members.push_back({key_path, n});
  };
  if (!dataset.is_table()) throw ShapeError(dataset_name + ": not a table");
  EachEntry(*dataset.as_table(), [&](const Value& key, const Value& record) {
    // Two-level datasets: each inner record is a member with both keys in its path, such as
    // [1][3]. Outer makes one pool for each outer key, Members puts them all in the pool "".
    if (by == PoolKey::Outer || by == PoolKey::Members) {
      Where at{dataset_name, KeyText(key), ""};
      CheckRecord(record, at);
      std::string pool = by == PoolKey::Members ? ""
                         : key.is_number() ? dataset::StandardNumberText(key.as_number())
                                           : key.as_text();
      pools[pool];  // a group without members still stands
      EachEntry(*record.as_table(), [&](const Value& inner, const Value& member) { row(pool, KeyText(key) + KeyText(inner), member); });
      return;
    }
    std::string pool;
    // A record that is no table skips the group lookup and is then refused by the check in `row`.
    // A group value that is neither number nor text, absent included, lands in pool "0"; under
    // Whole the name stays "".
    if (by == PoolKey::Column && record.is_table()) {
      const Value& g = record.as_table()->get(group_column);
      pool = g.is_number() ? dataset::StandardNumberText(g.as_number()) : g.is_text() ? std::string(g.as_text()) : "0";
    }
    row(pool, KeyText(key), record);
  });
  return pools;
}

Pool ReadInlinePool(const Value& field, const Where& where) {
  Pool pool;
  if (field.is_nil()) return pool;
  if (!field.is_table()) Fail(where, std::string("a ") + dataset::KindName(field.kind()) + ", not a list of {member, weight}");
  const auto& a = field.as_table()->array();
  for (std::size_t i = 0; i < a.size(); ++i) {
    Where at = where;
    at.column += "[" + std::to_string(i + 1) + "]";
    CheckTuple(a[i], 2, at, "pool pair");
    // Called only for its check that the member is a whole number; the value itself is not kept.
    Element(a[i], 0, true, at, "pool pair");
    double w = Element(a[i], 1, true, at, "pool pair");
    if (w < 0) throw ShapeError(at.Text() + " = " + ValueText(a[i].as_table()->array()[1]) + ": a weight is a whole number, 0 or more");
    pool.members.push_back({at.key_path + "." + at.column, static_cast<long long>(w)});
  }
  return pool;
}

double ChanceWithPoolWeight(const std::map<std::string, Pool>& pools, const std::map<std::string, long long>& pool_weights,
                            const std::string& pool, std::size_t member) {
  // Only weights whose pool exists enter the sum, so a weight without a pool does not lower the
  // chances of the others.
  long long sum = 0;
  for (const auto& [name, w] : pool_weights)
    if (pools.count(name)) sum += w;
  auto it = pools.find(pool);
  auto w = pool_weights.find(pool);
  if (sum == 0 || it == pools.end() || w == pool_weights.end()) return 0;
  // With pool weights 30 and 70, a member holding 1 of 4 in the first pool has 0.3 x 0.25 = 0.075.
  return static_cast<double>(w->second) / static_cast<double>(sum) * it->second.Chance(member);
}

std::vector<ValueBand> ReadBands(const Value& field, const Where& where) {
  std::vector<ValueBand> out;
  if (field.is_nil()) return out;
  if (!field.is_table()) Fail(where, std::string("a ") + dataset::KindName(field.kind()) + ", not a ValueBand list");
  const auto& t = *field.as_table();
  if (!t.entries().empty()) Fail(where, "ValueBand list with keys beside its bands");
  for (std::size_t i = 0; i < t.array().size(); ++i) {
    Where at = where;
    at.column += "[" + std::to_string(i + 1) + "]";
    const Value& band = t.array()[i];
    // The size test comes before the elements are read and asks for at least one value after the
    // bounds. Order and gaps between bands are left to CheckBands.
    if (!band.is_table() || band.as_table()->array().size() < 3 || !band.as_table()->entries().empty())
      Fail(at, "a ValueBand is {from, to, value...}");
    ValueBand b;
    b.from = static_cast<long long>(Element(band, 0, true, at, "ValueBand"));
    b.to = static_cast<long long>(Element(band, 1, true, at, "ValueBand"));
    for (std::size_t j = 2; j < band.as_table()->array().size(); ++j) b.values.push_back(Element(band, j, false, at, "ValueBand"));
    out.push_back(std::move(b));
  }
  return out;
}

std::string CheckBands(const std::vector<ValueBand>& bands) {
  // The open bounds in use: 999999 (the ranks of social tables) and 999999999.
  for (std::size_t i = 0; i < bands.size(); ++i) {
    // Equal ends are fine: {1,1}, {2,10}, {11,999999} passes. With {12,999999} as the third, the
    // answer is that band 3 starts at 12, not 11. Only the first fault is told, and an empty list
    // has none.
    if (bands[i].to < bands[i].from)
      return "band " + std::to_string(i + 1) + " ends at " + std::to_string(bands[i].to) + " before it starts";
    if (i > 0 && bands[i].from != bands[i - 1].to + 1)
      return "band " + std::to_string(i + 1) + " starts at " + std::to_string(bands[i].from) + ", not " +
             std::to_string(bands[i - 1].to + 1);
  }
  if (!bands.empty() && bands.back().to != 999999 && bands.back().to != 999999999)
    return "the last band ends at " + std::to_string(bands.back().to) + ", not an open bound";
  return "";
}

// Both ends are inclusive, and the first match wins where bands overlap. The pointer leads into
// the caller's vector and lasts only while that vector is alive and unchanged.
const ValueBand* FindBand(const std::vector<ValueBand>& bands, long long x) {
  for (const ValueBand& b : bands)
    if (b.from <= x && x <= b.to) return &b;
  return nullptr;
}

}  // namespace shipdata::data_test
