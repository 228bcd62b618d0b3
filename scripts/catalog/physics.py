"""Physical models behind the demo catalog.

Conventions (see docs/catalog.md):
- Three-phase motors: currents in A rms per phase; resistance and inductance line to line; the back-EMF
  constant Kb in V rms line to line per 1000 rpm (linear motors: per m/s).  Power balance
  T * w = sqrt(3) * E_ll * I gives Kt = sqrt(3) * Kb * 60 / (2 pi 1000) in N-m/A, i.e. Kt [N-m/A] equals the
  power-invariant back-EMF constant Ke = sqrt(3) * Kb_ll [V-s/rad].
- DC motors: Kt [N-m/A] = Kb [V-s/rad] directly.
- The peak speed-torque curve of a three-phase motor is the smaller of a hot-motor and a cold-motor estimate,
  each limiting the phase current by the bus voltage, the drive's and the motor's peak current, and
  reducing the torque above the ampere-turn limit.  That is the same computation the program offers for
  computing a catalog curve, so a curve recomputed there matches the shipped one.
"""

import math

SQRT3 = math.sqrt(3.0)
RPM_PER_RAD_S = 60.0 / (2.0 * math.pi)

# Fixed factors of the peak-curve computation.
SPEED_MARGIN = 1.02
TORQUE_FACTOR = 0.98
HOT_RESISTANCE = 1.4
COLD_MAGNET = 1.065


def kt_from_kb(kb_v_per_krpm):
    """Torque constant (N-m/A rms) of a three-phase motor from its line-to-line back-EMF constant."""
    return SQRT3 * kb_v_per_krpm * RPM_PER_RAD_S / 1000.0


def kb_from_kt(kt):
    return kt * 1000.0 / (SQRT3 * RPM_PER_RAD_S)


def voltage_limited_current(bus_v, kb, speed, r, l_mh, electrical_w):
    """Phase current (A rms) that the bus voltage can drive at this speed.

    speed is in the unit kb refers to (kRPM-scaled rpm for rotary: E = speed * kb / 1000; for linear motors
    the caller passes speed in m/s * 1000 so that the same form holds).  Raises ValueError where the back
    EMF alone exceeds the voltage: the catalog must not hold such a point.
    """
    e = SPEED_MARGIN * speed * kb / 1000.0
    a = SQRT3 * r / 2.0
    b = SQRT3 * l_mh * electrical_w / 2000.0
    qa = a * a + b * b
    qb = SQRT3 * r * e
    qc = e * e - (bus_v / math.sqrt(2.0)) ** 2
    disc = qb * qb - 4.0 * qa * qc
    if disc < 0.0 or qa == 0.0:
        raise ValueError("back EMF exceeds the bus voltage")
    i = (-qb + math.sqrt(disc)) / (2.0 * qa)
    if i <= 0.0:
        raise ValueError("no current left at this speed")
    return i


def saturated_torque(kt, current, kt_factor, friction, damping, turns_per_coil, speed, amp_turns_limit):
    """Shaft torque before the hot/cold factor: current * Kt * saturation * 0.98, less losses."""
    amp_turns = current * turns_per_coil
    f = 1.0
    if amp_turns_limit > 0.0 and amp_turns > amp_turns_limit:
        f = kt_factor - (kt_factor - 1.0) * amp_turns / amp_turns_limit
    return f, damping * speed / 1000.0 + friction


class Winding:
    """Electrical and magnetic constants of a three-phase motor (rotary, or linear with speeds in m/s)."""

    def __init__(self, kt, kb, r, l_mh, poles, ip, kt_factor, amp_turns_limit, turns_per_coil,
                 friction, damping, n_max, pole_pitch_m=None):
        self.kt = kt
        self.kb = kb
        self.r = r
        self.l_mh = l_mh
        self.poles = poles
        self.ip = ip
        self.kt_factor = kt_factor
        self.amp_turns_limit = amp_turns_limit
        self.turns_per_coil = turns_per_coil
        self.friction = friction
        self.damping = damping
        self.n_max = n_max
        self.pole_pitch_m = pole_pitch_m  # linear motors only

    def _electrical_w(self, speed):
        if self.pole_pitch_m is not None:
            # one electrical period per two pole pitches
            return 2.0 * math.pi * SPEED_MARGIN * speed / (2.0 * self.pole_pitch_m)
        return 2.0 * math.pi * (SPEED_MARGIN * speed) / 60.0 * (self.poles / 2.0)

    def _emf_speed(self, speed):
        # The back-EMF form E = speed * Kb / 1000 holds for rpm; linear speeds (m/s) are scaled by 1000.
        return speed * 1000.0 if self.pole_pitch_m is not None else speed

    def peak_torque(self, bus_v, drive_peak, speed):
        w = self._electrical_w(speed)
        s = self._emf_speed(speed)
        best = None
        for hot in (False, True):
            r = self.r * (HOT_RESISTANCE if hot else 1.0)
            kb = self.kb if hot else self.kb / COLD_MAGNET
            i = voltage_limited_current(bus_v, kb, s, r, self.l_mh, w)
            i = min(i, drive_peak, self.ip)
            f, losses = saturated_torque(self.kt, i, self.kt_factor, self.friction, self.damping,
                                         self.turns_per_coil, s, self.amp_turns_limit)
            t = i * self.kt * f * TORQUE_FACTOR
            if not hot:
                t *= COLD_MAGNET
            t -= losses
            best = t if best is None else min(best, t)
        return best

    def peak_curve(self, bus_v, drive_peak, points=20):
        """Rows (speed, torque) from standstill to n_max in equal steps, then torque 0 at n_max."""
        step = self.n_max / points
        rows = []
        for k in range(points + 1):
            n = self.n_max if k == points else k * step
            rows.append((n, self.peak_torque(bus_v, drive_peak, n)))
        rows.append((self.n_max, 0.0))
        return rows


def continuous_torque(stall, speed, n_max, iron_loss_share=0.18):
    """Thermally allowed torque: iron and friction losses grow with speed and eat into the copper budget."""
    x = speed / n_max if n_max else 0.0
    return stall * math.sqrt(max(0.0, 1.0 - iron_loss_share * (x + x * x) / 2.0))


def continuous_curve(peak_rows, stall, n_max, drive_cont_torque, share_of_peak=0.9):
    """Continuous rows at the speeds of the computed peak rows (the closing torque-0 row excluded)."""
    rows = []
    for n, peak in peak_rows[:-1]:
        t = min(continuous_torque(stall, n, n_max), drive_cont_torque, share_of_peak * peak)
        rows.append((n, t))
    return rows


def step_motor_torque(holding, rated_current, r, l_mh, bus_v, detent, speed, steps_per_rev=200):
    """Pull-out torque of a two-phase hybrid step motor driven by a chopper at the given bus voltage.

    The chopper holds the rated current while the bus can push it through the winding impedance; above the
    corner speed the current, and with it the torque, falls.  The running torque at low speed is below the
    holding torque (micro-step drives run at about 0.85 of it), and the detent torque is lost.
    """
    pole_pairs = steps_per_rev / 4.0
    w = 2.0 * math.pi * speed / 60.0 * pole_pairs
    z = math.hypot(r, w * l_mh / 1000.0)
    current = min(rated_current, 0.7 * bus_v / z)
    return max(0.0, 0.85 * holding * current / rated_current - detent)


def step_curve(holding, rated_current, r, l_mh, bus_v, detent, n_max):
    speeds = [0, 30, 60, 120, 180, 240, 300, 450, 600, 750, 900, 1200, 1500, 1800, 2400, 3000]
    rows = [(n, step_motor_torque(holding, rated_current, r, l_mh, bus_v, detent, n))
            for n in speeds if n < n_max]
    rows.append((n_max, step_motor_torque(holding, rated_current, r, l_mh, bus_v, detent, n_max)))
    return rows


def screw_force(torque, lead_mm, efficiency, ratio, reducer_eff, drag_torque):
    """Thrust (N) of a screw or belt driven through a reducer of the given ratio."""
    t_screw = torque * ratio * reducer_eff - drag_torque
    return max(0.0, t_screw * 2.0 * math.pi * efficiency / (lead_mm / 1000.0))


def linear_speed_mm_s(motor_rpm, lead_mm, ratio):
    return motor_rpm / ratio * lead_mm / 60.0
