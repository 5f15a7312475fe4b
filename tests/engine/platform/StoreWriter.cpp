// Writes an endless stream of values into a store, saving after each step and
// then printing the step's number, until it is killed. The store-kill test
// runs it as a child process.

#include "engine/platform/SqliteKeyValueStore.h"

#include <string>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc != 2) {
        return 2;
    }
    Engine::SqliteKeyValueStore store(argv[1]);
    for (int step = store.GetInt("counter") + 1;; ++step) {
        store.SetString("value" + std::to_string(step), "text " + std::to_string(step));
        store.SetFloat("half", static_cast<float>(step) / 2.0f);
        store.SetInt("counter", step);
        store.Save();
        const std::string line = std::to_string(step) + "\n";
        if (::write(STDOUT_FILENO, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
            return 1;
        }
        // Written but not saved until the next step's save.
        store.SetInt("pending", step);
    }
}
