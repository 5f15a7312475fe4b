// A child process of the store tests, in one of two ways:
//   store_writer FILE
//     writes an endless stream of values into a store, saving after each step
//     and then printing the step's number, until it is killed;
//   store_writer FILE NAME COUNT
//     writes NAME1 ... NAMECOUNT, each followed by a save, printing each
//     number whose save reported success, beside another writer on the file.

#include "engine/platform/SqliteKeyValueStore.h"

#include <string>
#include <unistd.h>

namespace {

bool Report(int number)
{
    const std::string line = std::to_string(number) + "\n";
    return ::write(STDOUT_FILENO, line.data(), line.size()) == static_cast<ssize_t>(line.size());
}

int WriteUntilKilled(Engine::SqliteKeyValueStore& store)
{
    for (int step = store.GetInt("counter") + 1;; ++step) {
        store.SetString("value" + std::to_string(step), "text " + std::to_string(step));
        store.SetFloat("half", static_cast<float>(step) / 2.0f);
        store.SetInt("counter", step);
        store.Save();
        if (!Report(step)) {
            return 1;
        }
        // Written but not saved until the next step's save.
        store.SetInt("pending", step);
    }
}

int WriteBesideAnother(Engine::SqliteKeyValueStore& store, const std::string& name, int count)
{
    for (int number = 1; number <= count; ++number) {
        store.SetInt(name + std::to_string(number), number);
        if (store.Save() && !Report(number)) {
            return 1;
        }
        // A write left for the next save, as a game may leave one.
        store.SetInt(name + "-last", number);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2 && argc != 4) {
        return 2;
    }
    Engine::SqliteKeyValueStore store(argv[1]);
    return argc == 2 ? WriteUntilKilled(store) : WriteBesideAnother(store, argv[2], std::stoi(argv[3]));
}
