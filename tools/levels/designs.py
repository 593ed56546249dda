"""The levels level_writer.py writes: each one a list of pieces at distances down the track.

One piece a line, distance (z, metres from the start line) first; '#' starts a comment. See README.md.
The last levels of an era are its hardest: more gate groups, three enemy groups, a third minigame
area; the era gate closes the last level of every era but the last.
"""

LEVELS = {}

# ---------------------------------------------------------------- era 0: slings
LEVELS["era0/level06"] = """
bars 19 Bar
gates2 26 | FireRate 25 | FireRange -7 rate
trap 42 2.5 Spikes
coins 39 -2.5
barrel 54 -2.5 19 Barrel
barrel 54 2.5 19 Barrel
coins 57 0
gates2 67 | Damage 1 chain:4 | FireRate -7 rate
enemies 84 2 15 6
band 106 -2.5 6
band 106 2.5 -3
gates3 116 | DoubleShoot 1 plank:4 | Year 1 brick:6 | FireRange 35
trap 132 -2.5 Spikes
trap 139 2.5 Barrier
gift 150 2.5 FireRate 14 30
bars 163 BarChained
gates2 170 | Money 70 brick:4 | Damage -1 rate
enemies 187 3 15 6
coins 205 0
gates2 215 | FireRange 25 plank:4 | FireRate 25 rate
finish 239 areas 2
"""

LEVELS["era0/level07"] = """
bars 19 Bar
gates2 26 | FireRange 26 | FireRate -7 rate
coins 39 -2.5
trap 42 2.5 Barrier
enemies 55 2 16 6
gates2 72 | DoubleShoot 1 plank:4 | Damage -1 rate
barrel 88 -2.5 20 Barrel
barrel 88 2.5 20 Barrel
coins 91 0
gates3 102 | Money 60 | FireRate 27 brick:6 | FireRange -7 rate
band 120 2.5 6
band 120 -2.5 -3
enemies 135 3 16 6
gift 148 -2.5 FireRange 14 30
bars 161 BarChained
gates2 168 | Damage 1 chain:5 | FireRate 27
coins 181 2.5
trap 184 -2.5 Spikes
gates2 196 | Money 80 brick:4 | Damage -1 rate
enemies 212 2 16 6
coins 223 -2.5
trap 226 2.5 Barrier
gates2 238 | FireRange 27 plank:5 | FireRate 27 rate
finish 262 areas 3
"""

LEVELS["era0/level08"] = """
bars 19 BarChained
gates2 26 | FireRate 28 | FireRange -8 rate
enemies 45 3 17 6
coins 57 2.5
trap 60 -2.5 Spikes
gates3 74 | TripleShoot 1 plank:5 | Year 1 brick:6 | Damage -1 rate
band 92 -2.5 -3
band 92 2.5 7
barrel 104 -2.5 22 Barrel
barrel 104 2.5 22 Barrel
gates2 118 | FireRate 28 chain:4 | Money 60
gift 134 2.5 Money 16 90
enemies 150 2 17 6
bars 157 Bar
gates2 164 | FireRange 28 | Damage 1 brick:5
coins 177 -2.5
trap 180 2.5 Barrier
gates2 192 | Money 90 plank:3 | FireRate -8 rate
enemies 212 3 17 6
coins 227 2.5
trap 230 -2.5 Barrier
gates2 242 | DoubleShoot 1 chain:4 | FireRange 28 rate
coins 256 0
eragate 280 BOW
"""

# ---------------------------------------------------------------- era 1: bows
LEVELS["era1/level06"] = """
bars 19 Bar
gates2 26 | FireRate 34 | FireRange -10
enemies 43 2 24 7
trap 61 -2.5 Barrier
coins 58 2.5
barrel 73 -2.5 28 MovingBarrel
barrel 73 2.5 28 Barrel
coins 76 0
gates2 86 | Damage 2 chain:6 | FireRate -10
band 106 -2.5 8
band 106 2.5 -4
gates3 116 | TripleShoot 1 plank:6 | Year 1 brick:8 | FireRange 44
enemies 133 3 24 7
trap 151 -2.5 Spikes
trap 158 2.5 Barrier
gift 169 -2.5 TripleShoot 20 140
bars 182 BarChained
gates2 189 | Money 100 brick:6 | Damage -2 rate
band 209 2.5 10
band 209 -2.5 -5
gates3 219 | FireRate -10 chain:3 | FireRange -14 rate | Damage -1 plank:6
enemies 236 2 24 7
trap 254 2.5 Spikes
coins 251 -2.5
coins 266 0
gates2 276 | FireRange 34 plank:6 | FireRate -10 rate
finish 300 areas 2
"""

LEVELS["era1/level07"] = """
bars 19 Bar
gates2 26 | FireRange 35 | FireRate -10 rate
enemies 44 2 25 7
coins 55 -2.5
trap 58 2.5 Barrier
barrel 70 -2.5 29 MovingBarrel
barrel 70 2.5 29 SlidingBarrel
gates3 86 | Damage 2 chain:6 | FireRate 35 | FireRange -12 rate
band 104 -2.5 9
band 104 2.5 -4
gates2 116 | TripleShoot 1 plank:7 | Money 90
enemies 134 3 25 7
gift 150 2.5 TripleShoot 20 140
bars 163 BarChained
gates2 170 | FireRate 35 brick:6 | Damage -2 rate
coins 183 2.5
trap 186 -2.5 Spikes
gates3 200 | Money 110 plank:6 | FireRange -14 rate | DoubleShoot 1 chain:7
band 218 2.5 10
band 218 -2.5 -5
enemies 236 2 25 7
coins 249 -2.5
trap 252 2.5 Spikes
barrel 262 -2.5 40 Barrel
barrel 262 2.5 40 Barrel
trap 274 -2.5 Barrier
gates2 288 | FireRange 35 brick:9 | FireRate -10 rate
finish 312 areas 3
"""

LEVELS["era1/level08"] = """
bars 19 BarChained
gates2 26 | FireRate 36 | Damage -1 rate
coins 39 2.5
trap 42 -2.5 Spikes
enemies 56 3 26 7
gates2 74 | FireRange 36 plank:5 | FireRate -11 rate
barrel 90 -2.5 30 SlidingBarrel
barrel 90 2.5 30 MovingBarrel
coins 93 0
gates3 106 | DoubleShoot 1 brick:7 | Money 100 | FireRange -15 rate
enemies 124 2 26 7
band 138 2.5 9
band 138 -2.5 -5
bars 147 Bar
gates2 154 | Damage 2 chain:7 | FireRate 36
gift 170 -2.5 FireRate 22 36
gates3 190 | FireRate -11 chain:3 | TripleShoot 1 plank:7 | Money 120 brick:6
enemies 208 3 26 7
coins 221 -2.5
trap 224 2.5 Barrier
barrel 236 -2.5 42 Barrel
barrel 236 2.5 42 Barrel
gates2 250 | FireRange 36 | Money 80 brick:6
trap 266 -2.5 Barrier
trap 278 2.5 Spikes
gates2 292 | FireRate 36 rate | FireRange -11 rate
coins 306 0
eragate 330 CROSSBOW
"""

# ---------------------------------------------------------------- era 2: crossbows
LEVELS["era2/level06"] = """
bars 19 Bar
gates2 26 | FireRate 43 | FireRange -13
enemies 43 2 37 8
trap 61 2.5 Spikes
coins 58 -2.5
barrel 73 -2.5 37 MovingBarrel
barrel 73 2.5 37 SlidingBarrel
coins 76 0
gates2 86 | Damage 2 chain:7 | FireRate -13
band 106 -2.5 9
band 106 2.5 -5
gates3 116 | DoubleShoot 1 plank:7 | Year 1 brick:9 | FireRange 53
enemies 133 3 37 8
trap 151 -2.5 Spikes
trap 158 2.5 Barrier
gift 169 2.5 DoubleShoot 26 170
bars 182 BarChained
gates2 189 | Money 130 brick:7 | Damage -2 rate
band 209 2.5 11
band 209 -2.5 -6
gates3 219 | FireRate -13 chain:3 | FireRange -17 rate | Damage -1 plank:7
enemies 236 2 37 8
trap 254 -2.5 Spikes
coins 251 2.5
coins 266 0
barrel 276 -2.5 54 Barrel
barrel 276 2.5 54 Barrel
trap 289 -2.5 Barrier
trap 296 2.5 Spikes
gates2 307 | FireRange 43 plank:7 | FireRate -13 rate
finish 331 areas 2
"""

LEVELS["era2/level07"] = """
bars 19 Bar
gates2 26 | FireRange 44 | FireRate -13 rate
enemies 43 2 38 8
coins 55 2.5
trap 58 -2.5 Barrier
barrel 70 -2.5 38 SlidingBarrel
barrel 70 2.5 38 MovingBarrel
gates3 86 | FireRate 44 plank:7 | Damage -2 rate | Money 120
band 104 2.5 10
band 104 -2.5 -5
trap 112 -2.5 Spikes
bars 119 BarChained
gates2 126 | TripleShoot 1 chain:8 | FireRange 44
enemies 144 3 38 8
gift 158 2.5 DoubleShoot 26 170
gates2 178 | Money 140 brick:8 | FireRange -17 rate
coins 191 -2.5
trap 194 2.5 Spikes
gates3 208 | Damage 2 chain:7 | FireRate 44 | DoubleShoot 1 plank:8
enemies 226 2 38 8
band 236 -2.5 11
band 236 2.5 -6
barrel 248 -2.5 56 Barrel
barrel 248 2.5 56 Barrel
trap 258 2.5 Barrier
trap 266 -2.5 Spikes
trap 278 2.5 Barrier
gates2 292 | FireRange 44 brick:12 | FireRate -13 rate
finish 316 areas 3
"""

LEVELS["era2/level08"] = """
bars 19 BarChained
gates2 26 | FireRate 45 | Damage -2 rate
coins 39 -2.5
trap 42 2.5 Spikes
enemies 56 3 39 8
gates2 74 | DoubleShoot 1 brick:8 | FireRange -14 rate
barrel 90 -2.5 40 MovingBarrel
barrel 90 2.5 40 MovingBarrel
gates3 106 | FireRange 45 chain:7 | Money 130 | FireRate -18 rate
band 124 -2.5 10
band 124 2.5 -6
enemies 140 2 39 8
coins 153 2.5
trap 156 -2.5 Barrier
bars 163 Bar
gates2 170 | TripleShoot 1 plank:9 | FireRate 45
gift 186 2.5 Money 28 200
gates3 206 | Money 150 brick:8 | Damage 2 chain:7 | FireRange 45
enemies 224 3 39 8
trap 240 2.5 Barrier
trap 250 -2.5 Spikes
barrel 262 -2.5 58 Barrel
barrel 262 2.5 58 SlidingBarrel
gates2 276 | FireRate 45 plank:8 | FireRange -14 rate
trap 292 -2.5 Spikes
trap 300 2.5 Barrier
gates2 316 | FireRange 45 rate | Damage 2 chain:7
eragate 340 GUN
"""

# ---------------------------------------------------------------- era 3: guns
LEVELS["era3/level07"] = """
bars 19 Bar
gates2 26 | FireRange 53 | FireRate -16 rate
enemies 43 3 50 9
coins 55 -2.5
trap 58 2.5 Spikes
barrel 70 -2.5 47 SlidingBarrel
barrel 70 2.5 47 MovingBarrel
gates3 86 | TripleShoot 1 plank:9 | Damage -3 rate | FireRate 53
band 104 -2.5 12
band 104 2.5 -7
trap 112 2.5 Barrier
bars 119 BarChained
gates2 126 | Money 150 brick:10 | FireRange -21 rate
enemies 144 2 50 9
trap 150 2.5 Spikes
gift 158 -2.5 FireRange 34 50
gates3 178 | Damage 3 chain:9 | Year 1 brick:11 | FireRange 53
coins 191 2.5
trap 194 -2.5 Barrier
gates2 208 | FireRate 53 plank:9 | DoubleShoot 1 chain:6
enemies 226 3 50 9
band 236 2.5 13
band 236 -2.5 -8
barrel 248 -2.5 68 Barrel
barrel 248 2.5 68 Barrel
trap 258 -2.5 Spikes
trap 266 2.5 Barrier
trap 278 -2.5 Barrier
gates2 292 | FireRange 53 brick:10 | FireRate -16 rate
finish 316 areas 3
"""

LEVELS["era3/level08"] = """
bars 19 BarChained
gates2 26 | FireRate 54 | FireRange -17 rate
coins 39 2.5
trap 42 -2.5 Barrier
enemies 56 2 51 9
gates3 74 | Money 170 plank:9 | FireRange 54 | Damage -3 rate
barrel 90 -2.5 48 MovingBarrel
barrel 90 2.5 48 SlidingBarrel
trap 100 2.5 Spikes
gates2 114 | DoubleShoot 1 chain:10 | FireRate -22 rate
enemies 132 3 51 9
band 146 2.5 12
band 146 -2.5 -7
bars 157 Bar
gates2 164 | Damage 3 brick:10 | FireRange 54
gift 180 2.5 TripleShoot 34 180
gates3 200 | FireRate 54 chain:9 | TripleShoot 1 plank:11 | Money 180 brick:10
enemies 218 3 51 9
trap 230 -2.5 Spikes
trap 238 2.5 Barrier
barrel 248 -2.5 70 Barrel
barrel 248 2.5 70 Barrel
trap 258 2.5 Spikes
trap 266 -2.5 Barrier
trap 276 2.5 Spikes
trap 284 -2.5 Spikes
gates2 296 | FireRange 54 brick:11 | FireRate -17 rate
finish 318 areas 3
"""
