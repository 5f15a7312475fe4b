#include <cstdio>

int main()
{
    std::puts("thicket");
    return 0;
}
