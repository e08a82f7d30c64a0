// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <pthread.h>

#include <cstddef>
#include <exception>
#include <functional>
#include <stdexcept>

namespace darvelio::testing {

// Runs work on a thread of its own with a stack of stackBytes, and waits for it: code
// whose stack grows with its input overflows there long before it would on the 8 MiB
// of a main thread. Rethrows what work threw.
inline void RunOnSmallStack(std::size_t stackBytes, const std::function<void()>& work)
{
    struct Call {
        const std::function<void()>* work;
        std::exception_ptr error;
    } call{&work, nullptr};
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, stackBytes);
    pthread_t thread;
    const int created = pthread_create(
        &thread, &attributes,
        [](void* argument) -> void* {
            auto* running = static_cast<Call*>(argument);
            try {
                (*running->work)();
            } catch (...) {
                running->error = std::current_exception();
            }
            return nullptr;
        },
        &call);
    pthread_attr_destroy(&attributes);
    if (created != 0)
        throw std::runtime_error("cannot start a thread with a small stack");
    pthread_join(thread, nullptr);
    if (call.error)
        std::rethrow_exception(call.error);
}

}  // namespace darvelio::testing
