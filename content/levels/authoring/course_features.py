"""Course sections with moving parts and wedge spots, for the level courses in make_levels.py.

Each function takes a Course and lays its section from the course's current end, like the
Course methods do. Platform decks are given by the centre of their top surface; their path loops.
"""

DECK_THICKNESS = 0.4  # ferry decks, flush with the ground
GROUND_DECK = 0.15    # decks that lie on the ground: a step the wheels roll onto


def _deck(kind, width, keys, period, thickness=DECK_THICKNESS, **push):
    platform = {"kind": kind, "size": [width, thickness],
                "path": [[round(t, 3), round(x, 3), round(y, 3)] for t, x, y in keys], "period": round(period, 3)}
    platform.update(push)
    return platform


def ferry(c, span, deck=5.0, speed=3.0, dwell=2.0, look="water"):
    """A water gap `span` wide with a deck shuttling between its lips, flush with the ground.

    The deck waits at each lip for `dwell` seconds; a rider waits for it at the near lip.
    """
    left, y = c.x, c.y
    c.point(left + 0.05, y - 4.0)
    c.strips.append([])
    c.deaths.append({"position": [round(left + span / 2, 3), round(y - 3.5, 3)],
                     "size": [round(span + 0.5, 3), 2.0], "look": look})
    c.strips[-1].append((round(left + span - 0.05, 3), round(y - 4.0, 3)))
    c.point(left + span, y)
    near, far = left + 0.15 + deck / 2, left + span - 0.15 - deck / 2
    travel = (far - near) / speed
    keys = [(0, near, y), (dwell, near, y), (dwell + travel, far, y), (2 * dwell + travel, far, y),
            (2 * dwell + 2 * travel, near, y)]
    c.platforms.append(_deck("move", deck, keys, 2 * dwell + 2 * travel))


def lift(c, height, deck=4.5, speed=1.5, dwell=2.5):
    """A wall `height` high with a lift deck at its foot that carries the bike up to the ledge.

    The deck sits on the ground (a low step the wheels roll onto) and waits at the bottom and the top.
    """
    left, y = c.x, c.y
    wall = left + deck + 0.2
    c.point(wall, y)
    c.point(wall + 0.05, y + height)
    bottom, top = y + GROUND_DECK, y + height
    centre = left + 0.05 + deck / 2
    travel = (top - bottom) / speed
    keys = [(0, centre, bottom), (dwell, centre, bottom), (dwell + travel, centre, top),
            (2 * dwell + travel, centre, top), (2 * dwell + 2 * travel, centre, bottom)]
    c.platforms.append(_deck("move", deck, keys, 2 * dwell + 2 * travel, GROUND_DECK))
    c.lifts.append({"x": [round(left, 3), round(wall, 3)], "bottom": round(bottom, 3), "top": round(top, 3)})


def launcher(c, height, deck=4.0, run=2.5, rest=3.0, throw=(5.0, 9.5)):
    """A wall `height` high with a push deck before it: the deck bobs up and throws the bike onto the ledge.

    The bike waits on the deck (on flat ground, nothing to fall into) for the push moment.
    """
    left, y = c.x, c.y
    centre = left + 0.05 + deck / 2
    wall = left + deck + 0.1 + run
    c.point(wall, y)
    c.point(wall + 0.05, y + height)
    bottom = y + GROUND_DECK
    keys = [(0, centre, bottom), (rest, centre, bottom), (rest + 0.3, centre, bottom + 0.5), (rest + 1.0, centre, bottom)]
    c.platforms.append(_deck("push", deck, keys, rest + 1.0, GROUND_DECK,
                             push=[throw[0], throw[1]], pushAt=round(rest + 0.3, 3)))


def step(c, height=0.9):
    """A ledge `height` high, too tall for the wheels to climb: a rider who rides into it wedges the
    bike against the face at full throttle, and the unstick button lifts it onto the ledge."""
    c.point(c.x + 0.05, c.y + height)
    c.steps.append({"x": round(c.x, 3), "height": height})
