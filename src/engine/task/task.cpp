/*
 * Awaits a list of tasks one by one and holds back the first error, so that the later ones are
 * still waited for.
 */
#include "engine/task/task.h"

namespace duskrun {

Task<> WhenAll(std::vector<Task<>> tasks) {
    std::exception_ptr firstError;
    for (const Task<>& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            if (!firstError) firstError = std::current_exception();
        }
    }
    if (firstError) std::rethrow_exception(firstError);
}

}  // namespace duskrun
