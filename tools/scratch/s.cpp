/*
 * Times the drawing of a bare floor and of three views of the station, and prints wall and
 * processor times in milliseconds. Each view is measured at quality level 1 and then 0, through a
 * helper that runs a callable repeatedly and gathers samples. The station is set up once and
 * shared by all measurements.
 */
#include <cstdio>
#include <cstring>
#include <ctime>

#include "bench/floors/quad_floor.h"
#include "bench/samples.h"
#include "bench/station.h"
#include "driver/chores_shop.h"
#include "engine/render/lighting.h"
#include "engine/render/offscreen.h"
#include "engine/storage/files.h"
#include "game/checkout/checkout.h"
#include "game/player/player_manager.h"
using namespace bench;
using engine::Vec3;
double T(clockid_t c) {
    timespec t;
    clock_gettime(c, &t);
    // In milliseconds: 2 s and 500000 ns give 2000.5.
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}
template <class F>
void M(const char* n, int count, F f) {
    Samples w, m, p;
    engine::DrawStats s;
    for (int i = 0; i < count; i++) {
        double a = T(CLOCK_MONOTONIC), b = T(CLOCK_THREAD_CPUTIME_ID), c = T(CLOCK_PROCESS_CPUTIME_ID);
        s = f();
        w.Add(T(CLOCK_MONOTONIC) - a);
        b = T(CLOCK_THREAD_CPUTIME_ID) - b;
        m.Add(b);
        // Process time less this thread's own time is what all other threads used. It can exceed
        // the wall time when several run at once.
        p.Add(T(CLOCK_PROCESS_CPUTIME_ID) - c - b);
    }
    // The draw statistics are those of the last round, not an average.
    printf("%-12s wall min %.1f med %.1f | main %.2f others %.1f | %d calls %d tris\n", n, w.Least(),
           w.Median(), m.Percentile(.2), p.Percentile(.2), s.drawCalls, s.triangles);
}
int main(int argc, char** argv) {
    // The first argument is the number of rounds, 30 by default; the second limits the run to one
    // quality level.
    int n = argc > 1 ? atoi(argv[1]) : 30;
    Station st;
    engine::Offscreen o(engine::Smoothing::Off);
    QuadFloor fl;
    auto& seat = *driver::Till().PlayerPosition;
    struct {
        const char* n;
        Vec3 p, t;
    } v[] = {{"forecourt", {4.8f, 0, -18.5f}, {0, 1.2f, 0}},
             {"aisle", {5.4f, 0, 8.6f}, {-6, .6f, 8.6f}},
             {"till", seat.Position() + seat.Forward() * .3f,
              driver::Till().GetCheckoutPosition()->Position() + Vec3(0, 1.2f, 0)}};
    M("floor", n, [&] {
        fl.Draw();
        return engine::DrawStats{};
    });
    for (auto& x : v) {
        game::PlayerManager::Instance()->PlayerObject()->GetNode().SetPosition(x.p);
        st.Player().LookAt(x.t);
        for (int q : {1, 0}) {
            if (argc > 2 && q != atoi(argv[2])) continue;
            engine::SetQualityLevel(q);
            // Drawn once untimed, so the first picture after a change of level or view stays out
            // of the samples.
            o.Draw();
            M(x.n, n, [&] {
                st.Player().RunFrames();
                return o.Draw(engine::Pacing::Steady);
            });
            // With OUT set to a folder, saves the last picture drawn, adding _low to the name at
            // level 0.
            if (getenv("OUT"))
                engine::WriteFileDurably(std::string(getenv("OUT")) + "/" + x.n + (q ? "" : "_low") + ".png",
                                         EncodePng(o.Read()));
        }
    }
}
