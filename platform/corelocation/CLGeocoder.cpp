/*
 * Asks the one responder shared by all geocoders during the call and posts its answer to the main
 * queue, so changing the responder later does not alter an answer already on its way.
 */
#include "platform/corelocation/CLGeocoder.h"

#include "platform/foundation/DispatchQueue.h"

namespace {
CLGeocoder::Responder& responder() {
    static CLGeocoder::Responder shared;
    return shared;
}
}  // namespace

void CLGeocoder::reverseGeocodeLocation(const CLLocation& location, CompletionHandler completion) {
    Answer answer = responder() ? responder()(location) : Answer{};
    DispatchQueue::main().async([completion = std::move(completion), answer = std::move(answer)] {
        if (completion) completion(answer.placemarks, answer.error);
    });
}

void CLGeocoder::setResponder(Responder newResponder) {
    responder() = std::move(newResponder);
}

void CLGeocoder::reset() {
    responder() = nullptr;
}
