#!/usr/bin/env python3
"""Writes a one-hour ride log as RaceChrono v3 exports it, at 25 samples a second: 90,000 rows,
about 15 MB, the size of log `vexmor --ride` has to read as fast as awk sums one of its columns.
The ride is the ring of tests/data/ride/make-ring-lap.py, lapped for an hour; GPS and OBD
channels share each row as RaceChrono writes them once both are logged at the same rate.

    python3 bench/make-hour-log.py [OUT.csv]     (default: hour-log.csv in the current folder)

Time it against awk with the bike the ring is ridden on:

    time build/app/vexmor --ride hour-log.csv tests/data/ride/ring-lap.vxm --json >/dev/null
    time awk -F, '{s+=$5} END {print s}' hour-log.csv
"""
import math
import os
import runpy
import sys
import types

HERE = os.path.dirname(os.path.abspath(__file__))
# The ring's model, run as a module (its own main() does not run): sample(t), G, EARTH.
ring = types.SimpleNamespace(**runpy.run_path(
    os.path.join(HERE, "..", "tests", "data", "ride", "make-ring-lap.py")))

RATE = 25
SECONDS = 3600
START = 1715940900.0

HEADER = """This file is created using RaceChrono v8.1.0 ( http://www.racechrono.com/ ).
Format,3
Session title,"One hour on the ring"
Session type,Lap timing
Track name,Test Ring
Driver name,
Created,17/05/2024,10:15
Note,

timestamp,fragment_id,lap_number,elapsed_time,distance_traveled,accuracy,altitude,bearing,\
device_update_rate,fix_type,latitude,longitude,satellites,speed,combined_acc,lateral_acc,\
longitudinal_acc,x_acc,y_acc,z_acc,x_rate_of_rotation,y_rate_of_rotation,\
z_rate_of_rotation,rpm,speed,throttle_pos,coolant_temp
unix time,,,s,m,m,m,deg,Hz,,deg,deg,sats,m/s,G,G,G,G,G,G,deg/s,deg/s,deg/s,rpm,km/h,%,C
,,,,,100: gps,100: gps,100: gps,100: gps,100: gps,100: gps,100: gps,100: gps,100: gps,\
100: calc,100: calc,100: calc,101: acc,101: acc,101: acc,\
102: gyro,102: gyro,102: gyro,200: obd,200: obd,200: obd,200: obd
"""


def rows():
    step = 1.0 / RATE
    previous = ring.sample(0.0)
    previous_bearing = 90.0
    for i in range(SECONDS * RATE):
        t = i * step
        now = ring.sample(t)
        lap, lat, lon, v, distance, rpm = now
        _, plat, plon, pv, _, _ = previous
        north = math.radians(lat - plat) * ring.EARTH
        east = math.radians(lon - plon) * ring.EARTH * math.cos(math.radians(lat))
        bearing = math.degrees(math.atan2(east, north)) % 360 if i else previous_bearing
        turn = math.radians((bearing - previous_bearing + 180) % 360 - 180) / step  # rad/s
        lateral = v * turn / ring.G
        longitudinal = (v - pv) / step / ring.G
        previous, previous_bearing = now, bearing
        yield ("%.3f,0,%d,%.3f,%.1f,1.2,%.1f,%.1f,25,3,%.7f,%.7f,14,%.3f,%.3f,%.3f,%.3f,%.3f,"
               "%.3f,%.3f,%.2f,%.2f,%.2f,%.0f,%.2f,%.1f,%.1f\n" %
               (START + t, lap, t, distance, 50 + 5 * math.sin(distance / 400), bearing, lat,
                lon, v, math.hypot(lateral, longitudinal), lateral, longitudinal, -longitudinal,
                lateral, 1.0, 0.0, 0.0, math.degrees(turn), rpm, v * 3.6,
                100.0 if longitudinal > 0.05 else 0.0, 88 + 4 * math.sin(t / 600)))


def main():
    out_path = sys.argv[1] if len(sys.argv) > 1 else "hour-log.csv"
    with open(out_path, "w") as out:
        out.write(HEADER)
        out.writelines(rows())
    print("%s: %d rows, %.1f MB" % (out_path, SECONDS * RATE, os.path.getsize(out_path) / 1e6))


if __name__ == "__main__":
    main()
