/*
 * Holds JSON-like values whose arrays and dictionaries are shared between copies until one copy is
 * opened for writing. The mutable asArray() and asDictionary() call detach(), which clones a
 * shared container one level deep before a reference is handed out. A dictionary keeps its entries
 * in insertion order, in one block with their reference count, and adds a hash index once it
 * outgrows a scan. parseJSON() builds values in place from simdjson's tree, with nlohmann as the
 * second reader; toJSON() writes compact text directly and pretty text through an nlohmann tree.
 */
#include "platform/foundation/Value.h"

#include <simdjson.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <new>
#include <nlohmann/json.hpp>

namespace {
// The const accessors return references, so a value of another kind needs an empty object that
// outlives the call.
const std::string kEmptyString;
const Value::Data kEmptyData;
const Value::Array kEmptyArray;
const Value::Dictionary kEmptyDictionary;
}  // namespace

Value::Value(const char* s) : storage_(std::string(s)) {}

Value::Value(unsigned long i) {
    // 9223372036854775807 stays an integer; 9223372036854775808 no longer fits and becomes a
    // double, for which isInteger() is false.
    if (i > static_cast<unsigned long>(std::numeric_limits<std::int64_t>::max())) {
        storage_ = Number{static_cast<double>(i)};
    } else {
        storage_ = Number{static_cast<std::int64_t>(i)};
    }
}

Value::Value(Array a) : storage_(std::make_shared<Array>(std::move(a))) {}
Value::Value(Dictionary d) : storage_(std::in_place_type<SharedDictionary>, std::move(d)) {}

Value::Kind Value::kind() const {
    // Relies on the variant's alternatives standing in the order of the Kind enumerators.
    // Reordering one without the other would mislabel values.
    return static_cast<Kind>(storage_.index());
}

bool Value::isInteger() const {
    auto* n = std::get_if<Number>(&storage_);
    return n && std::holds_alternative<std::int64_t>(n->n);
}

bool Value::asBool() const {
    auto* b = std::get_if<bool>(&storage_);
    return b && *b;
}

double Value::asDouble() const {
    auto* n = std::get_if<Number>(&storage_);
    if (!n) return 0;
    if (auto* i = std::get_if<std::int64_t>(&n->n)) return static_cast<double>(*i);
    return std::get<double>(n->n);
}

std::int64_t Value::asInt64() const {
    auto* n = std::get_if<Number>(&storage_);
    if (!n) return 0;
    if (auto* i = std::get_if<std::int64_t>(&n->n)) return *i;
    double d = std::get<double>(n->n);
    // Infinity gives 0 as NaN does, while a finite 1e300 is clamped below.
    if (!std::isfinite(d)) return 0;
    // The constant is 2^63, one more than the int64 maximum. Casting a double outside the range is
    // undefined, so both ends are clamped first; inside it the cast drops the fraction, -2.7
    // giving -2.
    if (d >= 9.2233720368547758e18) return std::numeric_limits<std::int64_t>::max();
    if (d <= -9.2233720368547758e18) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(d);
}

const std::string& Value::asString() const {
    auto* s = std::get_if<std::string>(&storage_);
    return s ? *s : kEmptyString;
}

const Value::Data& Value::asData() const {
    auto* d = std::get_if<Data>(&storage_);
    return d ? *d : kEmptyData;
}

const Value::Array& Value::asArray() const {
    auto* a = std::get_if<std::shared_ptr<Array>>(&storage_);
    return a ? **a : kEmptyArray;
}

Value::Array& Value::asArray() {
    // A value of another kind loses its content and becomes an empty array. Use the returned
    // reference before this value is copied again: a copy shares the array, and later writes
    // through the old reference would show in both.
    if (!isArray()) storage_ = std::make_shared<Array>();
    detach();
    return *std::get<std::shared_ptr<Array>>(storage_);
}

const Value::Dictionary& Value::asDictionary() const {
    auto* d = std::get_if<SharedDictionary>(&storage_);
    return d ? d->dictionary : kEmptyDictionary;
}

Value::Dictionary& Value::asDictionary() {
    // Even a mere lookup through this overload turns a value of another kind into an empty
    // dictionary, which is why find() goes through the const one.
    if (!isDictionary()) storage_ = SharedDictionary();
    detach();
    return std::get<SharedDictionary>(storage_).dictionary;
}

std::shared_ptr<ScriptObject> Value::asScript() const {
    auto* s = std::get_if<std::shared_ptr<ScriptObject>>(&storage_);
    return s ? *s : nullptr;
}

void Value::detach() {
    if (auto* a = std::get_if<std::shared_ptr<Array>>(&storage_)) {
        // Copies one level: the elements of the new array may still share their own nested
        // containers, which detach in turn when they are opened for writing.
        if (a->use_count() > 1) *a = std::make_shared<Array>(**a);
    } else if (auto* d = std::get_if<SharedDictionary>(&storage_)) {
        if (d->dictionary.isShared()) {
            // Copying a plain Dictionary clones the entries, whereas copying a SharedDictionary
            // would just add a reference. Moving the clone in then drops this value's hold on the
            // shared block.
            Dictionary copy(d->dictionary);
            d->dictionary = std::move(copy);
        }
    }
}

const Value* Value::find(std::string_view key) const {
    return asDictionary().find(key);
}

bool operator==(const Value& a, const Value& b) {
    if (a.kind() != b.kind()) return false;
    switch (a.kind()) {
        case Value::Kind::Null:
            return true;
        case Value::Kind::Boolean:
            return a.asBool() == b.asBool();
        case Value::Kind::Number:
            // Two integers are compared exactly, because 2^53 and 2^53 + 1 are the same double. A
            // mixed pair is compared as doubles, so 1 equals 1.0.
            if (a.isInteger() && b.isInteger()) return a.asInt64() == b.asInt64();
            return a.asDouble() == b.asDouble();
        case Value::Kind::String:
            return a.asString() == b.asString();
        case Value::Kind::Data:
            return a.asData() == b.asData();
        case Value::Kind::Array:
            return a.asArray() == b.asArray();
        case Value::Kind::Dictionary:
            return a.asDictionary() == b.asDictionary();
        case Value::Kind::Script:
            // Compares pointers: two script values are equal when they hold the same object.
            return a.asScript() == b.asScript();
    }
    return false;
}

namespace {
std::string numberText(double d) {
    if (std::isnan(d)) return "nan";
    if (std::isinf(d)) return d > 0 ? "inf" : "-inf";
    // Whole numbers below 1e15 print without point or exponent, 3.0 as "3", and the bound keeps
    // the cast within range. The rest get the shortest text that reads back as the same double.
    if (d == std::trunc(d) && std::fabs(d) < 1e15) return std::to_string(static_cast<long long>(d));
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, d);
    return std::string(buffer, result.ptr);
}
}  // namespace

std::string Value::description() const {
    switch (kind()) {
        case Kind::Null:
            return "<null>";
        case Kind::Boolean:
            return asBool() ? "1" : "0";
        case Kind::Number:
            return isInteger() ? std::to_string(asInt64()) : numberText(asDouble());
        case Kind::String:
            return asString();
        case Kind::Data:
            return "<data " + std::to_string(asData().size()) + " bytes>";
        case Kind::Script:
            return "<script value>";
        case Kind::Array:
        case Kind::Dictionary:
            // Data or a script value at any depth makes toJSON() throw; the description then falls
            // back to a fixed word instead of passing the error on.
            try {
                return toJSON();
            } catch (const JSONWriteError&) {
                return isArray() ? "<array>" : "<dictionary>";
            }
    }
    return {};
}

// ---- Dictionary

struct Value::Dictionary::Block {
    // Starts at 1 for the dictionary that allocates the block.
    std::atomic<std::uint32_t> references{1};
    // Entries below size are constructed, and the room from there to capacity is raw memory.
    // destroyBlock() depends on this count being exact.
    std::uint32_t size = 0;
    std::uint32_t capacity = 0;
    std::uint32_t slots = 0;         // of the index; none up to kIndexedDictionarySize entries
    std::uint32_t* index = nullptr;  // slot: position + 1 of an entry, 0 when free

    Entry* entries() { return reinterpret_cast<Entry*>(this + 1); }
};

namespace {
// Dictionaries up to this size find keys by a scan; past it they keep a hash index.
constexpr std::size_t kIndexedDictionarySize = 16;

std::size_t keyHash(std::string_view key) {
    return std::hash<std::string_view>{}(key);
}
}  // namespace

// Block holds a pointer, so its size is a multiple of that pointer's alignment. An Entry that
// needs no stricter alignment can therefore start right behind the header, where entries() looks
// for it.
static_assert(alignof(Value::Dictionary::Entry) <= alignof(std::uint32_t*) &&
              sizeof(std::uint32_t*) % alignof(Value::Dictionary::Entry) == 0);

Value::Dictionary::Block* Value::Dictionary::allocateBlock(std::size_t capacity) {
    // Header and entries share one allocation, which destroyBlock() returns with the matching
    // ::operator delete. Just the header is constructed here.
    void* memory = ::operator new(sizeof(Block) + capacity * sizeof(Entry));
    auto* block = new (memory) Block;
    block->capacity = static_cast<std::uint32_t>(capacity);
    return block;
}

void Value::Dictionary::destroyBlock(Block* block) {
    std::destroy_n(block->entries(), block->size);
    delete[] block->index;
    block->~Block();
    ::operator delete(block);
}

Value::Dictionary::Dictionary(std::initializer_list<Entry> entries) {
    reserve(entries.size());
    // Uses set() because the list may repeat a key: the key keeps its first place and takes the
    // last value.
    for (const auto& [k, v] : entries) set(k, v);
}

Value::Dictionary::Dictionary(const Dictionary& other) {
    if (other.empty()) return;
    Block* source = other.block_;
    // Sized to the entries and not to the source's capacity, so the next append to the copy has to
    // grow it.
    Block* block = allocateBlock(source->size);
    try {
        // The size rises with each finished entry, so if a copy throws, destroyBlock() destroys
        // exactly those already built.
        for (; block->size < source->size; ++block->size) {
            new (block->entries() + block->size) Entry(source->entries()[block->size]);
        }
        if (source->index) {
            block->index = new std::uint32_t[source->slots];
            block->slots = source->slots;
            // Entries keep their positions in the copy, so the index holds as it is and no key is
            // hashed again.
            std::copy_n(source->index, source->slots, block->index);
        }
    } catch (...) {
        destroyBlock(block);
        throw;
    }
    block_ = block;
}

Value::Dictionary& Value::Dictionary::operator=(const Dictionary& other) {
    if (this != &other) {
        // The clone is finished before this dictionary is touched, so a copy that throws leaves
        // the old content in place.
        Dictionary copy(other);
        *this = std::move(copy);
    }
    return *this;
}

Value::Dictionary& Value::Dictionary::operator=(Dictionary&& other) noexcept {
    if (this != &other) {
        // The old block is dropped at the end of the scope, after the new one has been taken. The
        // order matters when other lives inside the old block, as when a nested dictionary is
        // moved over the one that contains it.
        Dictionary old(std::move(*this));
        block_ = std::exchange(other.block_, nullptr);
    }
    return *this;
}

Value::Dictionary::~Dictionary() {
    // The owner that takes the count from 1 to 0 destroys the block. acq_rel makes what the other
    // owners did with it happen before the destruction.
    if (block_ && block_->references.fetch_sub(1, std::memory_order_acq_rel) == 1) destroyBlock(block_);
}

void Value::Dictionary::retain() const {
    // Relaxed is enough to add a reference: the dictionary the block was taken from still holds
    // one, so the count cannot reach 0 meanwhile.
    if (block_) block_->references.fetch_add(1, std::memory_order_relaxed);
}

bool Value::Dictionary::isShared() const {
    // Acquire pairs with the release in the destructor: once the count reads 1, the former owners'
    // reads are over before this owner starts to write.
    return block_ && block_->references.load(std::memory_order_acquire) > 1;
}

std::size_t Value::Dictionary::size() const {
    return block_ ? block_->size : 0;
}

void Value::Dictionary::reserve(std::size_t n) {
    // n is a total, not an addition. A block that is large enough stays where it is, and
    // references to its entries stay valid.
    if (n > (block_ ? block_->capacity : 0)) grow(n);
}

const Value::Dictionary::Entry* Value::Dictionary::begin() const {
    return block_ ? block_->entries() : nullptr;
}

Value::Dictionary::Entry* Value::Dictionary::begin() {
    return block_ ? block_->entries() : nullptr;
}

void Value::Dictionary::grow(std::size_t capacity) {
    Block* block = allocateBlock(capacity);
    if (Block* old = block_) {
        // Empties the old entries, so the block must have no other owner; detach() sees to that
        // before it hands out a mutable dictionary. References and iterators into the old block
        // end here.
        std::uninitialized_move_n(old->entries(), old->size, block->entries());
        block->size = old->size;
        // The index stores positions, not addresses, so it serves the new block unchanged. Taking
        // it out of the old block keeps destroyBlock() from freeing it.
        block->slots = std::exchange(old->slots, 0);
        block->index = std::exchange(old->index, nullptr);
        destroyBlock(old);  // destroys the moved-from entries
    }
    block_ = block;
}

std::size_t Value::Dictionary::positionOf(std::string_view key) const {
    if (!block_) return npos;
    Entry* entries = block_->entries();
    if (!block_->index) {
        for (std::size_t i = 0; i < block_->size; ++i) {
            if (entries[i].first == key) return i;
        }
        return npos;
    }
    // The slot count is a power of two, so the mask wraps the probe: with 64 slots, slot 63 is
    // followed by slot 0.
    std::size_t mask = block_->slots - 1;
    for (std::size_t slot = keyHash(key) & mask;; slot = (slot + 1) & mask) {
        std::uint32_t position = block_->index[slot];
        // The loop has no other end for an absent key. A free slot is certain, because the index
        // has at least twice as many slots as there are entries.
        if (position == 0) return npos;
        if (entries[position - 1].first == key) return position - 1;
    }
}

const Value* Value::Dictionary::find(std::string_view key) const {
    std::size_t position = positionOf(key);
    return position == npos ? nullptr : &block_->entries()[position].second;
}

Value* Value::Dictionary::find(std::string_view key) {
    std::size_t position = positionOf(key);
    return position == npos ? nullptr : &block_->entries()[position].second;
}

void Value::Dictionary::set(std::string key, Value value) {
    // An existing key keeps its place, so the order is that of first insertion.
    if (Value* existing = find(key)) {
        *existing = std::move(value);
    } else {
        appendUnique(std::move(key), std::move(value));
    }
}

bool Value::Dictionary::erase(std::string_view key) {
    std::size_t position = positionOf(key);
    if (position == npos) return false;
    Entry* entries = block_->entries();
    // Moving the later entries down keeps the order and makes an erase linear in the size. The
    // last place is left moved-from and is destroyed next.
    std::move(entries + position + 1, entries + block_->size, entries + position);
    std::destroy_at(entries + block_->size - 1);
    --block_->size;
    // Later entries moved down one place.
    if (block_->index) rebuildIndex();
    return true;
}

Value& Value::Dictionary::operator[](std::string_view key) {
    // A missing key is added, so the mutable operator is no test for presence. The reference holds
    // until an append grows the block or an erase moves the entries.
    if (Value* existing = find(key)) return *existing;
    return appendUnique(std::string(key), Value());
}

// The caller must know that the key is absent. A second entry under the same key would not be
// found, since a search stops at the first, but it would still be iterated and written out.
Value& Value::Dictionary::appendUnique(std::string key, Value value) {
    makeRoomForOne();
    new (block_->entries() + block_->size) Entry(std::move(key), std::move(value));
    return appended();
}

Value& Value::Dictionary::appendUnique(std::string_view key) {
    makeRoomForOne();
    // Builds the string and a default value inside the entry itself, so the JSON reader can fill
    // the value there. The size is raised afterwards, in appended(), so a throw here leaves the
    // dictionary as it was.
    new (block_->entries() + block_->size)
        Entry(std::piecewise_construct, std::forward_as_tuple(key), std::tuple<>());
    return appended();
}

void Value::Dictionary::makeRoomForOne() {
    // Starts at 4 and doubles, which keeps appends at constant cost on average. Doubling does make
    // room, because no block is allocated for zero entries.
    if (!block_ || block_->size == block_->capacity) grow(block_ ? block_->capacity * 2 : 4);
}

Value& Value::Dictionary::appended() {
    Entry* entry = block_->entries() + block_->size;
    ++block_->size;
    // The 17th entry finds no slots and builds the index: 64 is less than 17 * 4 = 68, so it gets
    // 128. Later entries are added singly until the 65th, where 65 * 2 = 130 exceeds 128 and the
    // index is rebuilt with 512.
    if (block_->size > kIndexedDictionarySize) {
        // Half full at most, so probes stay short.
        if (block_->slots < block_->size * 2) {
            rebuildIndex();
        } else {
            indexPosition(block_->size);
        }
    }
    return entry->second;
}

void Value::Dictionary::indexPosition(std::uint32_t position) {
    std::size_t mask = block_->slots - 1;
    // Starts at the slot where positionOf() will start for this key and takes the first free one,
    // so the later search meets it before any gap.
    std::size_t slot = keyHash(block_->entries()[position - 1].first) & mask;
    while (block_->index[slot] != 0) slot = (slot + 1) & mask;
    block_->index[slot] = position;
}

void Value::Dictionary::rebuildIndex() {
    // The old index is gone and slots is 0 before the new array is requested. If that allocation
    // throws, searches fall back to the scan and still find the entries.
    delete[] std::exchange(block_->index, nullptr);
    block_->slots = 0;
    // Also reached when an erase takes 17 entries down to 16: the index is dropped and keys are
    // scanned again.
    if (block_->size <= kIndexedDictionarySize) return;
    std::size_t slots = 64;
    while (slots < std::size_t{block_->size} * 4) slots *= 2;
    // The parentheses zero the array, which marks its slots free.
    block_->index = new std::uint32_t[slots]();
    block_->slots = static_cast<std::uint32_t>(slots);
    for (std::uint32_t position = 1; position <= block_->size; ++position) indexPosition(position);
}

bool operator==(const Value::Dictionary& a, const Value::Dictionary& b) {
    // Entries are compared pairwise in their order, so the same keys and values inserted in a
    // different order compare unequal.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

// Shares the block and counts one more owner, where copying a plain Dictionary clones it. With no
// allocation it cannot fail, hence noexcept.
Value::SharedDictionary::SharedDictionary(const SharedDictionary& other) noexcept {
    dictionary.block_ = other.dictionary.block_;
    dictionary.retain();
}

Value::SharedDictionary& Value::SharedDictionary::operator=(const SharedDictionary& other) noexcept {
    if (this != &other) {
        // Holds the former block until the new one is taken and counted. Released earlier, it
        // could take other with it when other is nested inside this dictionary.
        Dictionary old(std::move(dictionary));
        dictionary.block_ = other.dictionary.block_;
        dictionary.retain();
    }
    return *this;
}

// ---- JSON reading (simdjson) and writing (nlohmann-json)

// Builds values straight into containers; a friend of the value and the dictionary so that it
// can fill a value in place and append keys it has checked.
struct JSONReader {
    static Value fromElement(simdjson::dom::element element);
    static void read(simdjson::dom::element element, Value& into);
    static Value fromNlohmann(const nlohmann::ordered_json& json);
};

namespace {
// A bit for a key by its length and end letters: a key whose bit is not yet set in a
// dictionary being read is not in it yet, and needs no search.
std::uint64_t keyBit(std::string_view key) {
    if (key.empty()) return 1;
    auto first = static_cast<unsigned char>(key.front()), last = static_cast<unsigned char>(key.back());
    // For "url" the sum is 3 * 131 + 117 * 31 + 108 = 4128, and 4128 & 63 = 32, so bit 32 is set.
    // Different keys may share a bit; that costs a search but does not change the result.
    return std::uint64_t{1} << ((key.size() * 131 + first * 31 + last) & 63);
}
}  // namespace

Value JSONReader::fromElement(simdjson::dom::element element) {
    Value value;
    read(element, value);
    return value;
}

// Each value is built where it stays, in its array or dictionary, rather than built apart and
// moved in.
void JSONReader::read(simdjson::dom::element element, Value& into) {
    using simdjson::dom::element_type;
    switch (element.type()) {
        case element_type::NULL_VALUE:
            into.storage_.emplace<std::monostate>();
            return;
        case element_type::BOOL:
            // value_unsafe() skips the error check, which the switch has made needless by settling
            // the element's type.
            into.storage_.emplace<bool>(element.get_bool().value_unsafe());
            return;
        case element_type::INT64:
            into.storage_.emplace<Value::Number>(Value::Number{element.get_int64().value_unsafe()});
            return;
        case element_type::UINT64:
            // simdjson uses this type for integers above the int64 maximum, and the constructor
            // turns those into doubles.
            into = Value(static_cast<unsigned long>(element.get_uint64().value_unsafe()));
            return;
        case element_type::DOUBLE:
            into.storage_.emplace<Value::Number>(Value::Number{element.get_double().value_unsafe()});
            return;
        case element_type::STRING:
            into.storage_.emplace<std::string>(element.get_string().value_unsafe());
            return;
        case element_type::ARRAY: {
            simdjson::dom::array array = element.get_array().value_unsafe();
            Value::Array result;
            result.reserve(array.size());
            // The reference to the new element is used before the next one is added.
            for (simdjson::dom::element child : array) read(child, result.emplace_back());
            // Made after its elements, the array's own small block sits above theirs and is
            // freed after them. Made before, a large model dropped whole merged into the heap's
            // top, which the allocator gave back to the system and faulted in again at the next
            // parse: a thousand page faults a parse for a megabyte page model.
            into.storage_.emplace<std::shared_ptr<Value::Array>>(
                std::make_shared<Value::Array>(std::move(result)));
            return;
        }
        case element_type::OBJECT: {
            simdjson::dom::object object = element.get_object().value_unsafe();
            Value::Dictionary& result = into.storage_.emplace<Value::SharedDictionary>().dictionary;
            result.reserve(object.size());
            std::uint64_t keys = 0;
            for (auto field : object) {
                std::uint64_t bit = keyBit(field.key);
                // A clear bit proves the key absent, which is what appendUnique() requires. A set
                // bit says just that it may be there, so find() decides.
                Value* existing = keys & bit ? result.find(field.key) : nullptr;
                keys |= bit;
                // Repeated keys: the last one wins, in the place of the first.
                read(field.value, existing ? *existing : result.appendUnique(field.key));
            }
            return;
        }
    }
}

// Only for texts simdjson refuses for their numbers alone: integers wider than 64 bits are
// valid JSON (JSON.stringify(1e20) writes one) and are read as the nearest double.
Value JSONReader::fromNlohmann(const nlohmann::ordered_json& json) {
    using nlohmann::ordered_json;
    switch (json.type()) {
        case ordered_json::value_t::boolean:
            return Value(json.get<bool>());
        case ordered_json::value_t::number_integer:
            return Value(static_cast<long long>(json.get<std::int64_t>()));
        case ordered_json::value_t::number_unsigned:
            // The library hands over parsed integers without a minus sign as unsigned, small ones
            // included. The constructor keeps those that fit as int64.
            return Value(static_cast<unsigned long>(json.get<std::uint64_t>()));
        case ordered_json::value_t::number_float:
            return Value(json.get<double>());
        case ordered_json::value_t::string:
            return Value(json.get_ref<const std::string&>());
        case ordered_json::value_t::array: {
            Value::Array result;
            result.reserve(json.size());
            for (const auto& child : json) result.push_back(fromNlohmann(child));
            return Value(std::move(result));
        }
        case ordered_json::value_t::object: {
            Value::Dictionary result;
            result.reserve(json.size());
            for (const auto& [key, child] : json.items()) result.set(key, fromNlohmann(child));
            return Value(std::move(result));
        }
        // JSON null ends here.
        default:
            return Value();
    }
}

namespace {
nlohmann::ordered_json toNlohmann(const Value& value) {
    switch (value.kind()) {
        case Value::Kind::Null:
            return nullptr;
        case Value::Kind::Boolean:
            return value.asBool();
        case Value::Kind::Number: {
            if (value.isInteger()) return value.asInt64();
            double d = value.asDouble();
            // Whole doubles below 2^53 in magnitude are written as integers, 3.0 as 3. Larger ones
            // stay doubles, and so do NaN and the infinities, which fail this test and which the
            // library writes as null.
            if (d == std::trunc(d) && std::fabs(d) < 9007199254740992.0) return static_cast<std::int64_t>(d);
            return d;
        }
        case Value::Kind::String:
            return value.asString();
        case Value::Kind::Array: {
            auto result = nlohmann::ordered_json::array();
            for (const Value& element : value.asArray()) result.push_back(toNlohmann(element));
            return result;
        }
        case Value::Kind::Dictionary: {
            // Keys are unique already: append to the object's entries instead of looking each
            // one up (the ordered object looks up by a scan).
            auto result = nlohmann::ordered_json::object();
            auto& entries = result.get_ref<nlohmann::ordered_json::object_t&>();
            entries.reserve(value.asDictionary().size());
            for (const auto& [key, element] : value.asDictionary())
                entries.emplace_back(key, toNlohmann(element));
            return result;
        }
        case Value::Kind::Data:
            throw JSONWriteError("Invalid type in JSON write (data)");
        case Value::Kind::Script:
            throw JSONWriteError("Invalid type in JSON write (script value)");
    }
    return nullptr;
}

// Compact text straight from the value: the library's serializer writes every text and
// number, so escaping and number forms are those of the pretty writer, without a tree of the
// library's own values in between.
class CompactJSONWriter {
public:
    // Writer and serializer append to the same string, so their output falls into place in the
    // order of the calls. The string belongs to the caller and must outlive the writer.
    explicit CompactJSONWriter(std::string& text)
        : text_(text),
          serializer_(nlohmann::detail::output_adapter<char, std::string>(text), ' ',
                      nlohmann::ordered_json::error_handler_t::replace) {}

    void write(const Value& value) {
        switch (value.kind()) {
            case Value::Kind::Null:
                text_ += "null";
                return;
            case Value::Kind::Boolean:
                text_ += value.asBool() ? "true" : "false";
                return;
            case Value::Kind::Number:
            case Value::Kind::Data:
            case Value::Kind::Script:
                // Numbers get their form from toNlohmann(). Data and script values are sent there
                // for its exception, so compact and pretty writing refuse the same values.
                serializer_.dump(toNlohmann(value), false, false, 0);
                return;
            case Value::Kind::String:
                writeString(value.asString());
                return;
            case Value::Kind::Array: {
                text_ += '[';
                bool first = true;
                for (const Value& element : value.asArray()) {
                    // exchange() gives true for the first element alone, so commas stand between
                    // elements and an empty array is "[]".
                    if (!std::exchange(first, false)) text_ += ',';
                    write(element);
                }
                text_ += ']';
                return;
            }
            case Value::Kind::Dictionary: {
                text_ += '{';
                bool first = true;
                for (const auto& [key, element] : value.asDictionary()) {
                    if (!std::exchange(first, false)) text_ += ',';
                    writeString(key);
                    text_ += ':';
                    write(element);
                }
                text_ += '}';
                return;
            }
        }
    }

private:
    void writeString(const std::string& string) {
        // The serializer takes a JSON value, not a plain string. Assigning into one that is kept
        // reuses its buffer instead of allocating for each key and string.
        scratch_.get_ref<std::string&>().assign(string);
        serializer_.dump(scratch_, false, false, 0);
    }

    std::string& text_;
    nlohmann::detail::serializer<nlohmann::ordered_json> serializer_;
    // Must hold a string from the start, since get_ref<std::string&>() throws on a value of
    // another type.
    nlohmann::ordered_json scratch_ = std::string();
};
}  // namespace

std::optional<Value> Value::parseJSON(std::string_view text, std::string* error) {
    // The parser keeps its buffers, the padded copy of the text among them, from one parse to
    // the next on its thread.
    thread_local simdjson::dom::parser parser;
    // Refers to the parser's buffers, so it has to be turned into a Value before this thread
    // parses again.
    simdjson::dom::element root;
    auto code = parser.parse(text.data(), text.size()).get(root);
    // The fallback reader takes a NUL for the end of the text: "123\0abc" would read as 123.
    // No JSON text holds a raw NUL, so such a text is refused as simdjson refused it.
    if (code == simdjson::NUMBER_ERROR && text.find('\0') == std::string_view::npos) {
        // nlohmann parses without recursion; the conversion recurses, so nesting deeper than
        // simdjson's own limit is refused as simdjson would.
        bool tooDeep = false;
        std::size_t maxDepth = parser.max_depth();
        auto json = nlohmann::ordered_json::parse(
            text,
            [&](int depth, nlohmann::ordered_json::parse_event_t, nlohmann::ordered_json&) {
                // Returning false makes the library discard the value, not stop with an error, so
                // the flag records that the whole text is to be refused.
                if (static_cast<std::size_t>(depth) >= maxDepth) tooDeep = true;
                return !tooDeep;
            },
            false);
        // With exceptions off, a failed parse comes back as a discarded value. The code below then
        // refuses the text with the error simdjson gave.
        if (!json.is_discarded() && !tooDeep) return JSONReader::fromNlohmann(json);
    }
    if (code) {
        // Written on failure alone, and the caller may pass null when the reason does not matter.
        if (error) *error = simdjson::error_message(code);
        return std::nullopt;
    }
    return JSONReader::fromElement(root);
}

std::string Value::toJSON(bool pretty) const {
    // Either form throws JSONWriteError when data or a script value sits at any depth; no partial
    // text reaches the caller.
    if (pretty) {
        // The replace handler writes U+FFFD for bytes that are not UTF-8, where the library's
        // default would throw. The compact writer is set up with the same handler.
        return toNlohmann(*this).dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    }
    std::string text;
    CompactJSONWriter(text).write(*this);
    return text;
}
