#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

// Opaque handle to a value that lives in a script engine. The runtime's value layer
// derives from it; everything else only carries it around.
class ScriptObject {
public:
    virtual ~ScriptObject() = default;
};

// Raised when JSON text is asked of a value that JSON cannot hold (data, a script value).
// That is a programming error; only the dictionary hash catches it.
class JSONWriteError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// The dynamic value of models, parameters and parsed JSON: null, Boolean (kept apart from
// numbers), number, text, data, array, dictionary in insertion order, or a script value.
class Value {
public:
    enum class Kind { Null, Boolean, Number, String, Data, Array, Dictionary, Script };

    // Dictionary with insertion order and unique keys. Its entries live in one block after a
    // small header; wide dictionaries add a hash index of their keys.
    class Dictionary {
    public:
        using Entry = std::pair<std::string, Value>;

        Dictionary() = default;
        Dictionary(std::initializer_list<Entry> entries);
        Dictionary(const Dictionary& other);
        Dictionary(Dictionary&& other) noexcept : block_(std::exchange(other.block_, nullptr)) {}
        Dictionary& operator=(const Dictionary& other);
        Dictionary& operator=(Dictionary&& other) noexcept;
        ~Dictionary();

        const Value* find(std::string_view key) const;
        Value* find(std::string_view key);
        bool contains(std::string_view key) const { return find(key) != nullptr; }
        // Replaces the value of an existing key in place, else appends.
        void set(std::string key, Value value);
        bool erase(std::string_view key);
        Value& operator[](std::string_view key);  // appends null when missing

        std::size_t size() const;
        bool empty() const { return size() == 0; }
        void reserve(std::size_t n);
        const Entry* begin() const;
        const Entry* end() const { return begin() + size(); }
        Entry* begin();
        Entry* end() { return begin() + size(); }

        friend bool operator==(const Dictionary& a, const Dictionary& b);

    private:
        friend class Value;
        friend struct JSONReader;
        struct Block;
        static constexpr std::size_t npos = static_cast<std::size_t>(-1);

        std::size_t positionOf(std::string_view key) const;  // npos when missing
        // Appends without looking for the key; callers know the key is new.
        Value& appendUnique(std::string key, Value value);
        Value& appendUnique(std::string_view key);  // a null value under the key
        void makeRoomForOne();
        Value& appended();  // indexes the entry just constructed past the last one
        static Block* allocateBlock(std::size_t capacity);
        static void destroyBlock(Block* block);
        void grow(std::size_t capacity);
        void indexPosition(std::uint32_t position);
        void rebuildIndex();
        // Shared between the copies of a Value; copies of a dictionary itself are its own.
        void retain() const;
        bool isShared() const;

        Block* block_ = nullptr;
    };

    using Array = std::vector<Value>;
    using Data = std::vector<std::uint8_t>;

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool b) : storage_(b) {}
    Value(int i) : storage_(Number{static_cast<std::int64_t>(i)}) {}
    Value(long i) : storage_(Number{static_cast<std::int64_t>(i)}) {}
    Value(long long i) : storage_(Number{static_cast<std::int64_t>(i)}) {}
    Value(unsigned i) : storage_(Number{static_cast<std::int64_t>(i)}) {}
    Value(unsigned long i);
    Value(double d) : storage_(Number{d}) {}
    // Out of line: GCC 12, inlining the copy of a literal longer than the string's inline buffer
    // into the caller, takes it for a read or write past that buffer (-Warray-bounds,
    // -Wstringop-overflow, -Wstringop-overread).
    Value(const char* s);
    Value(std::string s) : storage_(std::move(s)) {}
    Value(std::string_view s) : storage_(std::string(s)) {}
    Value(Array a);
    Value(Dictionary d);
    Value(Data d) : storage_(std::move(d)) {}
    Value(std::shared_ptr<ScriptObject> script) : storage_(std::move(script)) {}
    // Any other pointer would silently become a Boolean: say what the value is instead.
    template <typename T>
    requires(!std::is_same_v<std::remove_cv_t<T>, char>) Value(T*)
    = delete;

    Kind kind() const;
    bool isNull() const { return kind() == Kind::Null; }
    bool isBool() const { return kind() == Kind::Boolean; }
    bool isNumber() const { return kind() == Kind::Number; }
    bool isString() const { return kind() == Kind::String; }
    bool isData() const { return kind() == Kind::Data; }
    bool isArray() const { return kind() == Kind::Array; }
    bool isDictionary() const { return kind() == Kind::Dictionary; }
    bool isScript() const { return kind() == Kind::Script; }
    // A number that was written without fraction or exponent (or was made from an integer).
    bool isInteger() const;

    bool asBool() const;                  // false unless a Boolean true
    double asDouble() const;              // 0 unless a number
    std::int64_t asInt64() const;         // 0 unless a number; fractions cut toward zero
    const std::string& asString() const;  // empty unless text
    const Data& asData() const;
    const Array& asArray() const;
    Array& asArray();
    const Dictionary& asDictionary() const;
    Dictionary& asDictionary();
    std::shared_ptr<ScriptObject> asScript() const;

    // Dictionary shortcuts: the value under a key, or nullptr.
    const Value* find(std::string_view key) const;

    // The text form of the value: text as is, numbers in decimal, Booleans "1"/"0",
    // null "<null>", containers as compact JSON where they can be written.
    std::string description() const;

    // JSON text through a well-kept parser. Any JSON value is accepted at the top level;
    // callers that want only objects and arrays check the kind. nullopt on malformed text,
    // with the parser's description in *error.
    static std::optional<Value> parseJSON(std::string_view text, std::string* error = nullptr);
    // Compact (or pretty) JSON; dictionaries keep their own key order. Throws JSONWriteError
    // for data and script values.
    std::string toJSON(bool pretty = false) const;

    friend bool operator==(const Value& a, const Value& b);

private:
    friend struct JSONReader;
    struct Number {
        std::variant<std::int64_t, double> n;
    };
    // A dictionary held by a value: copies of the value share its block.
    struct SharedDictionary {
        Dictionary dictionary;

        SharedDictionary() = default;
        explicit SharedDictionary(Dictionary d) noexcept : dictionary(std::move(d)) {}
        SharedDictionary(const SharedDictionary& other) noexcept;
        SharedDictionary(SharedDictionary&&) noexcept = default;
        SharedDictionary& operator=(const SharedDictionary& other) noexcept;
        SharedDictionary& operator=(SharedDictionary&&) noexcept = default;
    };
    std::variant<std::monostate, bool, Number, std::string, Data, std::shared_ptr<Array>, SharedDictionary,
                 std::shared_ptr<ScriptObject>>
        storage_;

    // Containers are shared between copies and copied before a change.
    void detach();
};
