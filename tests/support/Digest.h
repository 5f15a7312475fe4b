#pragma once

#include <cstdint>
#include <cstring>

namespace Testing {

// FNV-1a over the raw bytes of values, for comparing long runs bit for bit.
class Digest {
public:
    template <class T>
    void Add(const T& value)
    {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (unsigned char byte : bytes) {
            hash = (hash ^ byte) * 1099511628211ull;
        }
    }
    uint64_t Value() const { return hash; }

private:
    uint64_t hash = 14695981039346656037ull;
};

} // namespace Testing
