#!/usr/bin/env python3
"""Writes ring-lap.csv: two laps and a bit of a 2.6 km ring ridden on a middleweight twin, as
Harry's LapTimer exports it (10 samples a second). The ride is made up, but shaped like a real
one: corners taken at 1.1 g, braking at 1.0 g, and in between the throttle held open with
55 kW at the crank less drag and rolling resistance; the rpm comes from the gearing of the
bike in ring-lap.vxm (shifting at 9000 rpm). Run it again to write the same file; imported,
it gives the ride as `sample(t)` (bench/make-hour-log.py rides it for an hour)."""
import bisect
import math

G = 9.80665
LAT0, LON0 = 52.0, 13.0
EARTH = 6371008.8

# A rounded rectangle driven anticlockwise: straights and 90° left-handers of four radii.
# Closure: a3 = a1 + r1 - r2 - r3 + r4, a4 = r1 + a2 + r2 - r3 - r4.
r1, r2, r3, r4 = 50.0, 25.0, 70.0, 35.0
a1, a2 = 900.0, 300.0
a3 = a1 + r1 - r2 - r3 + r4
a4 = r1 + a2 + r2 - r3 - r4
segments = [("s", a1), ("c", r1), ("s", a2), ("c", r2), ("s", a3), ("c", r3), ("s", a4), ("c", r4)]

# The track every metre: position and curvature.
points = []
x, y, heading = 0.0, 0.0, 0.0
for kind, value in segments:
    length = value if kind == "s" else value * math.pi / 2
    n = int(round(length))
    for i in range(n):
        points.append((x, y, 0.0 if kind == "s" else 1.0 / value))
        step = length / n
        if kind == "c":
            heading += step / value
        x += step * math.cos(heading)
        y += step * math.sin(heading)
assert abs(x) < 0.05 and abs(y) < 0.05, (x, y)

MASS, POWER, CDA, RHO, CRR = 260.0, 55000.0, 0.35, 1.2, 0.015
LATERAL, BRAKING = 1.1 * G, 1.0 * G
n = len(points)
limit = [math.sqrt(LATERAL / k) if k > 0 else 1e9 for _, _, k in points]
start = min(range(n), key=lambda i: limit[i])

def accel(v):
    drive = min(G, POWER / MASS / max(v, 1.0))
    return drive - (0.5 * RHO * CDA * v * v + CRR * MASS * G) / MASS

speed = [0.0] * n
v = limit[start]
for i in range(n):
    j = (start + i) % n
    v = min(v, limit[j])
    speed[j] = v
    v = math.sqrt(v * v + 2 * accel(v))
v = speed[start]
for i in range(1, n):
    j = (start - i) % n
    v = min(speed[j], math.sqrt(v * v + 2 * BRAKING))
    speed[j] = v

# Time at each metre, then samples every 0.1 s for two laps and 300 m.
times = [0.0]
for i in range(1, n + 1):
    times.append(times[-1] + 2.0 / (speed[i - 1] + speed[i % n]))
lap_time = times[-1]

GEARS = [2.846, 2.125, 1.632, 1.300, 1.091, 0.964]
PRIMARY, FINAL = 1.925, 43 / 16
ROLLOUT = 0.6298 * math.pi  # m per wheel turn of a 180/55-17

def rpm(v):
    for g in GEARS:
        r = v / ROLLOUT * 60 * PRIMARY * FINAL * g
        if r <= 9000 or g == GEARS[-1]:
            return r

def at(distance):
    i = int(distance) % n
    f = distance - math.floor(distance)
    a, b = points[i], points[(i + 1) % n]
    return (a[0] + f * (b[0] - a[0]), a[1] + f * (b[1] - a[1]),
            speed[i] + f * (speed[(i + 1) % n] - speed[i]))

def sample(t):
    """The ride at `t` seconds from the start: lap (1-based), latitude, longitude, speed in m/s,
    distance from the start in metres, rpm."""
    laps_done = int(t // lap_time)
    within = t - laps_done * lap_time
    # The first metre reached at or after `within`, less one: the metre being ridden.
    k = max(0, min(n - 1, bisect.bisect_left(times, within) - 1))
    f = (within - times[k]) / (times[k + 1] - times[k])
    d = k + f
    px, py, pv = at(d)
    lat = LAT0 + py / EARTH * 180 / math.pi
    lon = LON0 + px / (EARTH * math.cos(math.radians(LAT0))) * 180 / math.pi
    return laps_done + 1, lat, lon, pv, laps_done * n + d, rpm(pv)


def main():
    rows = []
    t = 0.0
    end = 2 * lap_time + 20
    while t <= end:
        lap, lat, lon, v, distance, r = sample(t)
        rows.append((lap, t, lat, lon, v * 3.6, distance, r))
        t = round(t + 0.1, 10)

    with open("ring-lap.csv", "w") as out:
        out.write("LAPINDEX,TIMEFROMSTART[s],LATITUDE[°],LONGITUDE[°],SPEED[km/h],"
                  "DISTANCEFROMSTART[m],RPM\n")
        for r in rows:
            out.write("%d,%.2f,%.7f,%.7f,%.2f,%.1f,%.0f\n" % r)
    print("lap %.3f s over %d m, %d rows" % (lap_time, n, len(rows)))


if __name__ == "__main__":
    main()
