// 5,000 contacts with all five fields made into script objects by the contacts module's
// conversion, per contact, against making the same objects from a script literal in the same
// context.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "app/hybrid/contacts/HybridContactsModuleSpec.h"
#include "platform/jshost/JSRuntime.h"

namespace {
using Clock = std::chrono::steady_clock;
// Sets the size of both the records and the script literal, so the two sides build equally many
// objects.
constexpr int kContacts = 5000;

// Strings carry the index, so contacts differ from one another; number 7 is First7 Last7 with two
// phone numbers and one email address.
std::vector<Contact> contacts() {
    std::vector<Contact> made;
    for (int i = 0; i < kContacts; ++i) {
        std::string n = std::to_string(i);
        made.push_back(Contact{"First" + n, "Last" + n,
                               std::vector<StringHolder>{{"+1 555 01" + n}, {"555-02" + n}},
                               std::vector<StringHolder>{{"person" + n + "@example.com"}},
                               "/tmp/ContactImages/contact-" + n + "_full.jpg"});
    }
    return made;
}

// Writes out the same contacts as script source. Its keys and values have to follow contacts() and
// the module's conversion, or the ratio would compare different objects. The comma after the last
// entry adds no element to a script array.
std::string literalFunction() {
    std::string source = "function makeContacts() { return [";
    for (int i = 0; i < kContacts; ++i) {
        std::string n = std::to_string(i);
        source += "{firstName: 'First" + n + "', lastName: 'Last" + n +
                  "', phoneNumbers: [{value: '+1 555 01" + n + "'}, {value: '555-02" + n +
                  "'}], emailAddresses: [{value: 'person" + n +
                  "@example.com'}], imageData: '/tmp/ContactImages/contact-" + n + "_full.jpg'},";
    }
    return source + "]; }";
}

void BM_ContactsConversionAgainstAScriptLiteral(benchmark::State& state) {
    auto runtime = JSRuntime::make();
    const std::vector<Contact> records = contacts();
    // Evaluated once ahead of the clock to define makeContacts; the timed half then calls it.
    runtime->evaluate(literalFunction(), "bench.js", nullptr);
    double converted = 0, literal = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        // Both halves finish by assigning the same global, so each replaces the array the other
        // left.
        runtime->setGlobal("contacts", HybridContactsModuleSpec::contactsToScript(*runtime, records));
        auto middle = Clock::now();
        runtime->evaluate("contacts = makeContacts();", "bench.js", nullptr);
        auto end = Clock::now();
        converted += std::chrono::duration<double>(middle - start).count();
        literal += std::chrono::duration<double>(end - middle).count();
    }
    // Ten iterations make 50,000 contacts, so 0.1 seconds in total is 2 microseconds each.
    auto perContact = static_cast<double>(state.iterations()) * kContacts;
    state.counters["conversion_us_per_contact"] = converted * 1e6 / perContact;
    state.counters["literal_us_per_contact"] = literal * 1e6 / perContact;
    state.counters["ratio"] = converted / literal;
}
}  // namespace

BENCHMARK(BM_ContactsConversionAgainstAScriptLiteral)->Unit(benchmark::kMillisecond);
