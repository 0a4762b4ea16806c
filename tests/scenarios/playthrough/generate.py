#!/usr/bin/env python3
"""Writes the six playthrough scenarios: each level played from the main menu with the farm's
own controls only (build, fill, buy seed, feed, dose, change water, sell, keep the harvest
reports) until its final result, whose OK stores the best score and unlocks the next level.

The player works in rounds: stock every pond, then care for the ponds in slices of a few
seconds (feed each pond, change the water and dose now and then, buy feed and medicine when
the stock runs low) until the fish are grown, sell every pond and keep the reports.

    python3 tests/scenarios/playthrough/generate.py              # rewrites level1.scn .. level6.scn
    python3 tests/scenarios/playthrough/generate.py --try 1-8    # prints each level's score per seed

The player acts at a person's pace: a few frames pass between one action and the next, and after
every screen, dialog or button that appears. At a fish sale the player looks at the pond's count
before each load (the generator reads it from the game, with the driver built in build/), drops
one load, waits for the truck to stand on its next stop, and drops the next; the fourth load
drives the truck off, and a pond emptied sooner is left with the skip button. A level-6 pond of
more than 3000 fish takes a second visit.

The game is deterministic (seeded random deaths), so each plan below was chosen by playing it:
how many rounds, how long the fish grow, how often the water is changed and the ponds dosed.
A change to the game's rules can call for a new plan; each level's score must still win it.
On levels 3 to 6 the final result opens at the first kept report that brings the kept profit to
the level's goal, so that report fixes the score; the player stops farming there.

    python3 tests/scenarios/playthrough/generate.py 6 --try 1-8 --plan '{"slices": 20}' --watch
                                   # scores of another plan, with what the player saw at each sale
"""
import json
import os
import subprocess
import sys
import tempfile
from concurrent.futures import ProcessPoolExecutor

HERE = os.path.dirname(os.path.abspath(__file__))
DRIVER = os.environ.get("FISHFARM_SCRIPT", os.path.join(HERE, "..", "..", "..", "build", "tools", "fishfarm-script"))
PACE = 6  # frames a player takes between two actions, or to react to what has just appeared
TRIAL = json.loads(sys.argv[sys.argv.index("--plan") + 1]) if "--plan" in sys.argv else {}  # --try another plan
WATCH = "--watch" in sys.argv  # --try also prints what the player saw at every sale

# Best scores that unlock each level on the main menu (each level's own is left unset).
UNLOCK = [("lvl2", "l2", 30), ("lvl3", "l3", 60), ("lvl4", "l4", 550), ("lvl5", "l5", 1600), ("lvl6", "l6", 3100)]
# The lowest score that wins each level with a star on the main menu.
LOWEST_WIN = {1: 1, 2: 1, 3: 500, 4: 1500, 5: 3000, 6: 10000}
SLOT_OF_LEVEL = {1: ("lvl2", "l2"), 2: ("lvl3", "l3"), 3: ("lvl4", "l4"), 4: ("lvl5", "l5"), 5: ("lvl6", "l6"),
                 6: ("lvl1", "l1")}


def suffix(pond):
    return "" if pond == 1 else "_%d" % pond


class Player:
    def __init__(self, level, plan, seed=None):
        self.level = level
        self.seed = seed
        self.plan = plan
        self.lines = []
        self.feed = 0        # the farm's feed stock, as the player counts it
        self.medicine = 0
        self.ponds = []
        self.built = set()
        self.log = []        # what the player saw at each sale and report, with --watch
        self.used = 0        # frames the player's actions have taken in the current slice

    def say(self, *lines):
        self.lines.extend(lines)

    def note(self, words):
        self.say("", "# " + words)

    def wait(self, frames=PACE):
        self.used += frames
        if self.lines and self.lines[-1].startswith("frames "):  # one pause after another is one longer pause
            frames += int(self.lines.pop().split()[1])
        self.say("frames %d" % frames)

    def look(self, path):
        """What the player reads on screen now: the text of a field, found by playing the script
        so far."""
        with tempfile.NamedTemporaryFile("w", suffix=".scn", delete=False) as f:
            f.write(self.script() + "dump %s\n" % path)
        try:
            out = subprocess.run([DRIVER, f.name], capture_output=True, text=True).stdout
        finally:
            os.unlink(f.name)
        return json.loads([line for line in out.splitlines() if line.startswith("{")][-1])["text"]

    # ------------------------------------------------------------ the farm's controls
    def enter(self):
        if self.seed is not None:
            self.say("seed %d" % self.seed)
        for slot, key, value in UNLOCK[: self.level - 1]:
            self.say("slot %s %s %d" % (slot, key, value))
        self.say("launch", "until step == 3")
        self.wait()
        self.say("click mainmenu/level%dbtn" % self.level, "until step == %d" % (3 * self.level + 2))

    def press_when_shown(self, button, within=100):
        """Lets the last action settle, waits for a farm button to show, takes a moment to reach
        it, and clicks it."""
        self.wait()
        self.say("until farm/%s clickable == true max %d" % (button, within))
        self.wait()
        self.say("click farm/%s" % button)

    def build(self, pond):
        self.press_when_shown("build%dbtn" % pond)

    def first_fill(self, pond):
        self.press_when_shown("isiairbtn%s" % suffix(pond))  # on level 1 the fish truck then comes by itself

    def drop_items(self, truck, item, count):
        """Drags the items of an open purchase truck onto it, one after another."""
        self.say("until %s frame == 28 max 300" % truck)
        for n in range(1, count + 1):
            self.wait()
            self.say("drag %s/%s%d %s/target1" % (truck, item, n, truck))

    def stock(self, pond):
        s = suffix(pond)
        truck = "farm/beliikanmc%s" % s
        if self.level > 1:
            self.press_when_shown("buyikanbtn%s" % s, 300)
        self.drop_items(truck, "ikan", 3)
        self.say("until %s frame == 1 max 200" % truck, "until farm/sellikanbtn%s clickable == true max 100" % s)
        self.wait()

    def visit_truck(self, button, truck, item, items, bought):
        """Opens a truck, drops `bought` of its `items` items and lets it go."""
        self.press_when_shown(button, 200)
        self.drop_items(truck, item, bought)
        if bought < items:
            self.wait()
            self.say("click %s/skipbtn" % truck)
        self.say("until %s frame == 1 max 200" % truck)
        self.wait()

    def buy_feed(self, sacks=4):
        self.visit_truck("buypakanbtn", "farm/belipakanmc", "karung", 4, sacks)
        self.feed += 100 * sacks

    def buy_medicine(self, bottles=1):
        self.visit_truck("buyobatbtn", "farm/beliobatmc", "obat", 3, bottles)
        self.medicine += 100 * bottles

    def feed_pond(self, pond):
        if self.feed < 25:
            self.buy_feed(self.plan.get("sacks", 4))
        self.say("drag farm/kasihpakanmc/kmakan farm/kasihpakanmc/target%d" % pond)
        self.wait()
        self.feed -= 25

    def dose(self, pond):
        if self.medicine < 100:
            self.buy_medicine()
        self.say("drag farm/kasihobatmc/kobat farm/kasihobatmc/target%d" % pond)
        self.wait()
        self.medicine -= 100

    def change_water(self, pond):
        s = suffix(pond)
        self.press_when_shown("buangairbtn%s" % s)
        self.press_when_shown("isiairbtn%s" % s)
        self.say("until farm/buangairbtn%s clickable == true max 100" % s)
        self.wait()

    def sell(self, pond):
        """Sells the pond out, load by load: the player looks at the pond's count, drops a load
        (750 fish, or all that are left) and waits for the truck to stand on its next stop before
        the next one. The fourth load drives the truck off and ends the visit; a pond emptied by
        fewer loads is left with the skip button. What the truck leaves behind (a level-6 pond
        holds up to 6000 fish) is sold on a second visit."""
        s = suffix(pond)
        sale = "farm/jualiikanmc%s" % s
        if WATCH:
            self.log.append("pond %d: %s fish of %s g, money %s" % (pond, self.look("farm/jmlikan%s" % s),
                            self.look("farm/brtikan%s" % s), self.look("farm/jmluang")))
        while float(self.look("farm/jmlikan%s" % s)) > 0:
            self.press_when_shown("sellikanbtn%s" % s)
            self.say("until %s frame == 28 max 100" % sale)
            loads = 0
            while loads < 4 and float(self.look("farm/jmlikan%s" % s)) > 0:
                self.wait()
                self.say("drag %s/jikan %s/target1" % (sale, sale))
                loads += 1
                if loads < 4:
                    self.say("until %s/truckikan frame == %d max 50" % (sale, loads + 1))
            if loads < 4:
                self.wait()
                self.say("click %s/skipbtn" % sale)
            self.say("until %s frame == 1 max 200" % sale)
            self.wait()

    def keep_report(self):
        self.say("until farm/sukses frame == 2 max 100")
        self.wait()
        self.say("click farm/sukses/keepbtn")
        self.wait()
        if WATCH:
            self.log.append("kept profit %s" % self.look("farm/goal2/cprofit"))

    # ------------------------------------------------------------ a round of the farm
    def care(self, slices):
        plan = self.plan
        for i in range(1, slices + 1):
            self.used = 0
            # Small fish need feeding less often; big ones, whose feeding goes less far, twice.
            every = plan.get("feed_every", 1) if i < plan.get("feed_often_from", 0) else 1
            portions = 2 if i >= plan.get("feed_twice_from", slices + 1) else 1
            for pond in self.ponds:
                if i % every == 0:
                    for _ in range(portions):
                        self.feed_pond(pond)
            # Water changes and doses of the ponds fall on different slices.
            for j, pond in enumerate(self.ponds):
                if plan.get("water_every") and (i + j) % plan["water_every"] == 0:
                    self.change_water(pond)
                if i - j in plan.get("dose_at", ()):
                    self.dose(pond)
            # The slice lasts as long as planned, the player's own actions included.
            self.say("frames %d" % max(PACE, 24 * plan.get("slice", 12) - self.used))

    def round(self, ponds):
        self.ponds = ponds
        for pond in ponds:
            if pond not in self.built:
                self.build(pond)
                self.built.add(pond)
        for pond in ponds:
            self.first_fill(pond)
            self.stock(pond)
        self.care(self.plan["slices"])
        for pond in self.ponds:
            self.sell(pond)
            if self.level >= 3:
                self.keep_report()
                if self.goal_met():
                    return

    def goal_met(self):
        """The goal display shows the kept profit; once it reaches the level's goal the final
        result is on its way, and the player stops farming."""
        return self.level >= 3 and float(self.look("farm/goal2/cprofit")) >= LOWEST_WIN[self.level]

    def finish(self, score_check):
        level = self.level
        slot, key = SLOT_OF_LEVEL[level]
        final = "farm/sukses" if level <= 2 else "farm/sukses2"
        self.note("The final result opens; OK hands the score on and the level ends.")
        self.say("until %s frame == 2 max 200" % final, "expect %s/okbtn clickable == true" % final,
                 "expect %s/starmc frame >= 3" % final)
        self.say(score_check)
        self.score = float(self.look("%s/%s" % (final, "tscore" if level <= 2 else "tscore2")))
        self.wait()
        self.say("click %s/okbtn" % final, "frames 1", "expect step == %d" % (3 * level + 3), "until step == 3 max 2000")
        self.note("The best score is stored, the level shows at least one star, the next level is open.")
        self.say("expect slot %s %s >= %d" % (slot, key, LOWEST_WIN[level]),
                 "expect mainmenu/nilailv%d visible == true" % level,
                 "expect mainmenu/nilailv%d/bintang1 visible == true" % level)
        if level < 6:
            self.say("expect mainmenu/level%dbtn clickable == true" % (level + 1))

    def script(self):
        return "\n".join(self.lines) + "\n"


PLANS = {
    1: dict(rounds=[[1]], slices=17, slice=12),
    2: dict(rounds=[[1]], slices=16, slice=12),
    3: dict(rounds=[[1]], slices=20, slice=12, feed_every=2, feed_often_from=11, water_every=5, dose_at=(11,)),
    4: dict(rounds=[[1], [1], [1], [1]], slices=16, slice=12, feed_every=2, feed_often_from=11, water_every=4,
            dose_at=(11,)),
    5: dict(rounds=[[1, 2]] + [[1, 2, 3]] * 4, slices=14, slice=12, feed_every=2, feed_often_from=11, water_every=8),
    6: dict(rounds=[[1, 2]] + [[1, 2, 3]] * 3 + [[1, 2]], slices=21, slice=10, feed_every=2, feed_often_from=7,
            feed_twice_from=14, water_every=4, dose_at=(8, 15)),
}


def playthrough(level, seed=None):
    plan = dict(PLANS[level], **TRIAL)
    p = Player(level, plan, seed)
    p.say("# Level %d played from the main menu to its final result with the farm's own controls." % level,
          "# Written by generate.py in this folder.")
    p.enter()
    for r, ponds in enumerate(plan["rounds"]):
        if p.goal_met():
            break
        p.note("Round %d: pond%s %s." % (r + 1, "s" if len(ponds) > 1 else "", ", ".join(map(str, ponds))))
        p.round(ponds)
    score_field = "farm/sukses/tscore" if level <= 2 else "farm/sukses2/tscore2"
    p.finish("expect %s number >= %d" % (score_field, LOWEST_WIN[level]))
    return p


def score(level, seed):
    p = playthrough(level, seed)
    return "%g" % p.score + "".join("\n    " + line for line in p.log)


if __name__ == "__main__":
    args = sys.argv[1:]
    seeds = args.pop(args.index("--try") + 1) if "--try" in args else None
    if TRIAL:
        args.pop(args.index("--plan") + 1)
    levels = [int(a) for a in args if a.isdigit()] or sorted(PLANS)
    if seeds:
        first, _, last = seeds.partition("-")
        seeds = range(int(first), int(last or first) + 1)
        with ProcessPoolExecutor() as pool:
            for level in levels:
                scores = pool.map(score, [level] * len(seeds), seeds)
                print("level %d (wins from %d): %s" % (level, LOWEST_WIN[level], " ".join(scores)))
    else:
        for level in levels:
            with open(os.path.join(HERE, "level%d.scn" % level), "w") as f:
                f.write(playthrough(level).script())
