/*
 * Generates the arena as plain data, then answers where a walker stands and whether a flight ends
 * at a given step. Make runs its helpers over one generator with a constant seed, so equal counts
 * give an equal layout on each run of a build. Obstacles draw from that generator before the
 * flyers do, so changing the obstacle draws changes the flights too. The step questions depend
 * only on their arguments and the walk centres, which lets separate worlds follow one schedule.
 */
#include "bench/physics/ArenaLayout.h"

#include <cmath>
#include <random>

namespace Engine::Bench {

namespace {

constexpr float HalfArena = 30.0f;
constexpr float Cell = 6.0f;
// Cell * Cells must stay equal to 2 * HalfArena (6 * 10 = 60), or the grid no longer spans the
// arena from wall to wall.
constexpr int Cells = 10;

void AddWalls(ArenaLayout& layout)
{
    layout.Boxes.push_back({{0.0f, -0.5f, 0.0f}, {2 * HalfArena, 1.0f, 2 * HalfArena}, true});
    for (float side : {-HalfArena, HalfArena}) {
        layout.Boxes.push_back({{side, 1.5f, 0.0f}, {1.0f, 3.0f, 2 * HalfArena}});
        layout.Boxes.push_back({{0.0f, 1.5f, side}, {2 * HalfArena, 3.0f, 1.0f}});
    }
}

// Obstacles sit on grid corners, leaving the cell centres free for projectiles.
void AddObstacles(ArenaLayout& layout, std::mt19937& random)
{
    std::uniform_real_distribution<float> size(1.0f, 2.5f);
    for (int i = 1; i < Cells; ++i) {
        for (int j = 1; j < Cells; ++j) {
            const Vector3 corner{-HalfArena + Cell * i, 0.0f, -HalfArena + Cell * j};
            // The first matching test wins, so a corner holds at most one thing. Corner (1, 3)
            // gives 16 % 4 = 0, an obstacle; (1, 4) gives 19 % 4 = 3 but 5 % 5 = 0, a bush; (2, 5)
            // fails both and has 10 % 7 = 3, a pickup.
            if ((i * 7 + j * 3) % 4 == 0) {
                layout.Boxes.push_back({corner + Vector3(0.0f, 1.5f, 0.0f), {size(random), 3.0f, size(random)}});
            } else if ((i + j) % 5 == 0) {
                layout.Triggers.push_back({corner + Vector3(0.0f, 0.5f, 0.0f), {2.0f, 1.0f, 2.0f}, false});
            } else if ((i * j) % 7 == 3) {
                layout.Triggers.push_back({corner + Vector3(0.0f, 0.5f, 0.0f), {0.8f, 1.0f, 0.8f}, true});
            }
        }
    }
}

// An upright eight-sided pillar, so that projectiles bounce off it level.
void AddRock(ArenaLayout& layout)
{
    auto rock = std::make_shared<TriangleMesh>();
    // Grid corner (7, 7), which AddObstacles leaves empty: 70 % 4 is 2, 14 % 5 is 4 and 49 % 7 is
    // 0.
    const Vector3 centre{12.0f, 0.0f, 12.0f};
    constexpr int Sides = 8;
    for (int side = 0; side < Sides; ++side) {
        const float angle = 2.0f * 3.14159265f * static_cast<float>(side) / Sides;
        const Vector3 rim = centre + Vector3(std::cos(angle), 0.0f, std::sin(angle)) * 1.2f;
        rock->Vertices.push_back(rim);
        rock->Vertices.push_back(rim + Vector3(0.0f, 3.0f, 0.0f));
    }
    for (uint32_t side = 0; side < Sides; ++side) {
        const uint32_t a = side * 2;
        // The modulo closes the ring: side 7 has a = 14 and joins back to b = 0. Even indices are
        // ground points, odd ones the points 3 m above.
        const uint32_t b = ((side + 1) % Sides) * 2;
        rock->Indices.insert(rock->Indices.end(), {a, a + 1, b, b, a + 1, b + 1});
    }
    layout.Rock = rock;
}

// Rows of small blocks east of the east wall.
void AddScenery(ArenaLayout& layout, int statics)
{
    constexpr int PerRow = 20;
    for (int i = 0; i < statics; ++i) {
        const float x = HalfArena + 5.0f + 3.0f * static_cast<float>(i / PerRow);
        const float z = -HalfArena + 3.0f * static_cast<float>(i % PerRow);
        layout.Boxes.push_back({{x, 1.0f, z}, {1.5f, 2.0f, 1.5f}});
    }
}

void AddFlyers(ArenaLayout& layout, int flyers, std::mt19937& random)
{
    std::uniform_real_distribution<float> speed(30.0f, 60.0f);
    std::uniform_real_distribution<float> heading(0.0f, 6.2831853f);
    for (int i = 0; i < flyers; ++i) {
        const int cell = i % (Cells * Cells);
        // Flyer 123 takes cell 23, so x = -9 and z = -15, and y = 1.2 because the second hundred
        // starts 0.4 higher. Flyer 200 starts where flyer 0 does.
        const Vector3 position{-HalfArena + Cell * (0.5f + static_cast<float>(cell % Cells)),
                               0.8f + 0.4f * static_cast<float>(i / 100 % 2),
                               -HalfArena + Cell * (0.5f + static_cast<float>(cell / Cells))};
        const float angle = heading(random);
        layout.Flyers.push_back({position, Vector3(std::cos(angle), 0.0f, std::sin(angle)) * speed(random)});
    }
}

} // namespace

ArenaLayout ArenaLayout::Make(int walkers, int flyers, int statics)
{
    ArenaLayout layout;
    std::mt19937 random(20240601u);
    AddWalls(layout);
    AddObstacles(layout, random);
    AddRock(layout);
    AddScenery(layout, statics);
    // The first ten walk two rows; a crowd beyond them walks the cell centres.
    for (int i = 0; i < walkers; ++i) {
        if (i < 10) {
            layout.WalkCentres.push_back({-20.0f + 4.5f * static_cast<float>(i), 0.0f, (i % 2 == 0) ? -9.0f : 9.0f});
            continue;
        }
        const int cell = (i - 10) % (Cells * Cells);
        layout.WalkCentres.push_back({-HalfArena + Cell * (0.5f + static_cast<float>(cell % Cells)), 0.0f,
                                      -HalfArena + Cell * (0.5f + static_cast<float>(cell / Cells))});
    }
    AddFlyers(layout, flyers, random);
    return layout;
}

bool ArenaLayout::FlightEnds(int flyer, int step, const Vector3& position)
{
    // Flyer 3 runs out at steps 22, 47 and 72; with 200 flyers, eight do so at each step.
    return (step + flyer) % FlightSteps == 0 || position.y < 0.0f || position.y > 3.0f ||
           std::fabs(position.x) > HalfArena || std::fabs(position.z) > HalfArena;
}

Vector3 ArenaLayout::WalkerPosition(int walker, int step) const
{
    // 4/3 rad/s on a 3 m radius is 4 m/s, or 0.08 m a step. The walker's index, in radians, sets
    // its phase.
    const float angle = static_cast<float>(step) * StepSeconds * (4.0f / 3.0f) + static_cast<float>(walker);
    return WalkCentres[static_cast<size_t>(walker)] + Vector3(std::cos(angle), 0.0f, std::sin(angle)) * 3.0f;
}

} // namespace Engine::Bench
