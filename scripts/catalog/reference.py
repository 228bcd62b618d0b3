"""Families, drive families, materials, friction pairs and the catalog data version."""

from model import yes

DATA_VERSION = "Quarveltonix demo catalog 1.0"

# SystemTypeID of the servo-kind families (table SystemTypes).
VX_230 = 1
VX_115 = 2
BH_400 = 3
TW_48 = 4
VX_CLASSIC = 5
DIRECT_DRIVE = 10
GEARMOTORS = 20
AD_SERVO = 30
CUSTOM_BRUSHLESS = 34   # the two types of the user's own systems: kept across catalog replacement
CUSTOM_DC_SERVO = 35
LINEAR_IRON = 40
LINEAR_IRONLESS = 41
CYLINDERS = 50
RODLESS = 220
TABLES = 221

# Step families (table StepSystemTypes).
STEP_DC_SMALL = 1
STEP_DC_72 = 2
STEP_AC = 3


def two_languages(english, german):
    """A display name with an English and a German piece, as the family lists read them."""
    return "(0)" + english + "(20000)" + german


def lang_desc(english, german):
    """A description with language pieces as the pick lists read them."""
    return "(Lang=0)" + english + "(Lang=20000)" + german


def _servo_type(cat, type_id, name, order, voltage, motor_type="Brushless", description=None,
                brake=True, seal=True, resolver=True, inc=True, sin=True, tfx=False, biss=False,
                push=False, active=True, legacy=False, obsolete=False, qtw=False, qtv=False, ad=False,
                actuator=False, slide=False, rodless=False, picture=""):
    cat.add("SystemTypes", {
        "SystemTypeID": type_id, "SystemType": name, "MotorType": motor_type, "SystemPicture": picture,
        "ProductDescription": description, "DisplayOrder": order, "Voltage": voltage,
        "logActuatorSystem": yes(actuator), "logSlideSystem": yes(slide), "logRodlessSystem": yes(rodless),
        "logPush": yes(push), "logActive": yes(active), "logLegacy": yes(legacy),
        "logObsolete": yes(obsolete), "logQTW": yes(qtw), "logQTV": yes(qtv), "logADProduct": yes(ad),
        "logBrake": yes(brake), "logShaftSeal": yes(seal), "logResolver": yes(resolver),
        "logIncEnc": yes(inc), "logSinEnc": yes(sin), "logTFX": yes(tfx), "logBiSS": yes(biss),
    })


def system_types(cat):
    _servo_type(cat, VX_230, two_languages("VX servo systems 230 V", "VX Servosysteme 230 V"), 10,
                "230 V, 240 V single or three phase", push=True,
                description=lang_desc("Compact brushless servo motors with matching drives for 230 V mains.",
                                      "Kompakte bürstenlose Servomotoren mit passenden Reglern für 230-V-Netze."),
                tfx=True)
    _servo_type(cat, VX_115, two_languages("VX servo systems 115 V", "VX Servosysteme 115 V"), 20,
                "115 V single phase", brake=True, seal=False, sin=False,
                description=lang_desc("Low-voltage windings of the small VX frames for 115 V mains.",
                                      "Niedervolt-Wicklungen der kleinen VX-Baugrößen für 115-V-Netze."))
    _servo_type(cat, BH_400, two_languages("BH servo systems 400 V / 480 V", "BH Servosysteme 400 V / 480 V"),
                30, "400 V, 480 V three phase", push=True, biss=True,
                description=lang_desc("Brushless servo motors from 80 mm to 180 mm flange for 400 V and 480 V mains.",
                                      "Bürstenlose Servomotoren mit 80 mm bis 180 mm Flansch für 400-V- und 480-V-Netze."))
    _servo_type(cat, TW_48, two_languages("TW low-voltage servo systems", "TW Kleinspannungs-Servosysteme"), 40,
                "24 Vdc to 48 Vdc (100 Vdc or less)", seal=False, resolver=False, sin=False,
                description=lang_desc("Battery and safety-extra-low-voltage servo systems, 48 Vdc bus.",
                                      "Servosysteme für Batterie- und Schutzkleinspannung, 48 Vdc Zwischenkreis."))
    _servo_type(cat, VX_CLASSIC, two_languages("VX classic servo systems 230 V", "VX Classic Servosysteme 230 V"),
                50, "230 V, 240 V", active=False, legacy=True, sin=False,
                description=lang_desc("Earlier VX windings, still supplied for existing machines.",
                                      "Frühere VX-Wicklungen, weiterhin für bestehende Maschinen lieferbar."))
    _servo_type(cat, DIRECT_DRIVE, two_languages("DR direct-drive motors", "DR Direktantriebe"), 60,
                "400 V, 480 V three phase", qtw=True, brake=False, seal=False, resolver=False, inc=False,
                description=lang_desc("Frameless high-pole-count torque motors for direct-drive rotary axes.",
                                      "Hochpolige Torquemotoren für direkt angetriebene Drehachsen."))
    _servo_type(cat, GEARMOTORS, two_languages("VG servo gearmotors", "VG Servo-Getriebemotoren"), 70,
                "230 V, 240 V", motor_type="Gearmotor", seal=False, sin=False, push=True,
                description=lang_desc("VX motors with planetary gearheads of 4 and 14 arc-minutes backlash.",
                                      "VX-Motoren mit Planetengetrieben, 4 und 14 Winkelminuten Verdrehspiel."))
    _servo_type(cat, AD_SERVO, two_languages("WTX aerospace and defence servomotors",
                                             "WTX Servomotoren für Luftfahrt und Verteidigung"), 80,
                "270 Vdc", ad=True, seal=False, inc=False, sin=False,
                description=lang_desc("Sealed servomotors for 270 Vdc aircraft and vehicle buses.",
                                      "Gekapselte Servomotoren für 270-Vdc-Bordnetze."))
    _servo_type(cat, CUSTOM_BRUSHLESS, "Custom Brushless", 900, None, active=True,
                description=lang_desc("Your own brushless systems.", "Ihre eigenen bürstenlosen Systeme."))
    _servo_type(cat, CUSTOM_DC_SERVO, "Custom DC Servo", 910, None, motor_type="DC Servo", active=True,
                brake=False, seal=False, resolver=False, inc=False, sin=False,
                description=lang_desc("Your own DC servo systems.", "Ihre eigenen Gleichstrom-Servosysteme."))
    _servo_type(cat, LINEAR_IRON, two_languages("LC iron-core linear motors", "LC eisenbehaftete Linearmotoren"),
                100, "230 V, 400 V, 480 V", motor_type="Linear", brake=False, seal=False, resolver=False,
                sin=False, push=True,
                description=lang_desc("Iron-core linear motors, 105 °C winding limit.",
                                      "Eisenbehaftete Linearmotoren, Wicklungsgrenze 105 °C."))
    _servo_type(cat, LINEAR_IRONLESS, two_languages("LU ironless linear motors", "LU eisenlose Linearmotoren"),
                110, "230 V", motor_type="Linear", brake=False, seal=False, resolver=False, sin=False,
                description=lang_desc("Ironless linear motors without attraction force, 55 °C winding limit.",
                                      "Eisenlose Linearmotoren ohne Anziehungskraft, Wicklungsgrenze 55 °C."))
    _servo_type(cat, CYLINDERS, two_languages("EC electric cylinders", "EC Elektrozylinder"), 200,
                "115 V, 230 V", actuator=True, seal=False, sin=False, push=True,
                description=lang_desc("Rod-style electric cylinders with lead screw or ball screw.",
                                      "Elektrozylinder mit Kolbenstange, Trapez- oder Kugelgewindetrieb."))
    _servo_type(cat, RODLESS, two_languages("RL rodless actuators", "RL kolbenstangenlose Achsen"), 210,
                "230 V", rodless=True, seal=False, sin=False,
                description=lang_desc("Rodless linear actuators with toothed belt or ball screw.",
                                      "Kolbenstangenlose Linearachsen mit Zahnriemen oder Kugelgewindetrieb."))
    _servo_type(cat, TABLES, two_languages("PT precision tables", "PT Präzisionstische"), 220,
                "230 V", slide=True, seal=False, sin=False,
                description=lang_desc("Ball-screw precision tables on profile rail guides.",
                                      "Präzisionstische mit Kugelgewindetrieb auf Profilschienenführungen."))


def _step_type(cat, type_id, name, order, voltage, sizes, step_dir, osc, indexer, program, description):
    cat.add("StepSystemTypes", {
        "SystemTypeID": type_id, "SystemType": name, "SystemPicture": "", "ProductDescription": description,
        "DisplayOrder": order, "Voltage": voltage,
        "logSize17": yes(17 in sizes), "logSize23": yes(23 in sizes), "logSize34": yes(34 in sizes),
        "logSize42": yes(42 in sizes), "logStepDir": yes(step_dir), "logOSC": yes(osc),
        "logIndexer": yes(indexer), "logProgram": yes(program), "logADProduct": yes(False),
        "logActuatorSystem": yes(False), "logSlideSystem": yes(False), "logRodlessSystem": yes(False),
        "logPush": yes(True), "logActive": yes(True), "logLegacy": yes(False), "logObsolete": yes(False),
        "logQTW": yes(False), "logQTV": yes(False),
    })


def step_system_types(cat):
    _step_type(cat, STEP_DC_SMALL, two_languages("SM step systems 24 Vdc / 36 Vdc", "SM Schrittsysteme 24 Vdc / 36 Vdc"),
               10, "24 Vdc, 36 Vdc", (17, 23), True, True, False, False,
               lang_desc("Step and direction drives for NEMA 17 and 23 motors.",
                         "Takt-Richtungs-Endstufen für Motoren NEMA 17 und 23."))
    _step_type(cat, STEP_DC_72, two_languages("SM step systems 72 Vdc", "SM Schrittsysteme 72 Vdc"),
               20, "72 Vdc", (23, 34), True, False, True, False,
               lang_desc("72 Vdc drives with indexer for NEMA 23 and 34 motors.",
                         "72-Vdc-Endstufen mit Positioniersteuerung für Motoren NEMA 23 und 34."))
    _step_type(cat, STEP_AC, two_languages("SMA step systems 120 Vac / 240 Vac", "SMA Schrittsysteme 120 Vac / 240 Vac"),
               30, "120 Vac, 240 Vac", (34, 42), True, False, True, True,
               lang_desc("Mains-fed programmable drives for NEMA 34 and 42 motors.",
                         "Netzgespeiste programmierbare Endstufen für Motoren NEMA 34 und 42."))


# Drive families: a drive belongs to a family when its frame letter occurs within the family code.
AMP_TYPES = [
    # code, description, listed by power sizing, order
    ("F", "F linear motor drives, coupled DC bus", True, 10),
    ("GW", "G and W servo drives 230 V, coupled DC bus", True, 20),
    ("G", "G compact servo drives 230 V", True, 30),
    ("W", "W servo drives 230 V, 10 A to 20 A", True, 40),
    ("X", "X direct-drive servo drives 400 V / 480 V", True, 50),
    ("NO", "N and O multi-axis supply modules", False, 60),
    ("H", "H low-voltage servo drives 48 Vdc", True, 70),
    ("LMYZ", "L, M, Y and Z servo drives 400 V / 480 V", True, 80),
    ("I", "I electric-cylinder drives", True, 90),
    ("U", "U single-axis drives 115 V", False, 100),
    ("J", "J table and actuator drives", True, 110),
    ("K", "K 270 Vdc aerospace and defence drives", False, 120),
    # The step drives' frames B, C and D (the drive windows look a drive's frame letter up here; the larger
    # step drives' M and N are in LMYZ and NO).
    ("BCDE", "B, C, D and E step drives 24 Vdc to 72 Vdc", False, 130),
]


def amp_types(cat):
    for code, desc, domestic, order in AMP_TYPES:
        cat.add("AmpTypes", {"AmpType": code, "AmpTypeDesc": desc, "DomesticAmp": yes(domestic),
                             "DisplayOrder": order})


DENSITIES = [  # kg/m^3, English, German
    (7850, "Steel, carbon", "Stahl, unlegiert"),
    (7930, "Stainless steel", "Edelstahl"),
    (7200, "Cast iron", "Gusseisen"),
    (2700, "Aluminium", "Aluminium"),
    (8500, "Brass", "Messing"),
    (8960, "Copper", "Kupfer"),
    (8800, "Bronze", "Bronze"),
    (4430, "Titanium alloy", "Titanlegierung"),
    (1740, "Magnesium alloy", "Magnesiumlegierung"),
    (1140, "Nylon (polyamide)", "Polyamid"),
    (1410, "Acetal (polyoxymethylene)", "Polyoxymethylen (POM)"),
    (2200, "PTFE", "PTFE"),
    (1200, "Polycarbonate", "Polycarbonat"),
    (1190, "Acrylic glass", "Acrylglas"),
    (1380, "PVC, rigid", "PVC, hart"),
    (1050, "ABS", "ABS"),
    (2500, "Glass", "Glas"),
    (2700, "Granite", "Granit"),
    (1550, "Carbon fibre composite", "Kohlefaser-Verbundwerkstoff"),
    (700, "Hardwood (oak)", "Hartholz (Eiche)"),
    (1200, "Rubber", "Gummi"),
    (800, "Paper, wound roll", "Papier, gewickelte Rolle"),
    (950, "Polyethylene film, wound roll", "Polyethylenfolie, gewickelte Rolle"),
]

FRICTIONS = [  # coefficient, English, German
    (0.003, "Recirculating ball profile rail", "Kugelumlauf-Profilschienenführung"),
    (0.002, "Recirculating roller profile rail", "Rollenumlauf-Profilschienenführung"),
    (0.002, "Crossed roller slide", "Kreuzrollenführung"),
    (0.005, "Ball bushing on round shaft", "Kugelbüchse auf Rundwelle"),
    (0.01, "Cam rollers on track", "Laufrollen auf Laufbahn"),
    (0.0005, "Air bearing (pad drag)", "Luftlager (Schleppreibung)"),
    (0.1, "Cast iron slideway, lubricated", "Gleitführung Grauguss, geschmiert"),
    (0.08, "Plastic-lined slideway, lubricated", "Kunststoffbeschichtete Gleitführung, geschmiert"),
    (0.15, "Steel on steel, lubricated", "Stahl auf Stahl, geschmiert"),
    (0.5, "Steel on steel, dry", "Stahl auf Stahl, trocken"),
    (0.1, "Steel on bronze, lubricated", "Stahl auf Bronze, geschmiert"),
    (0.05, "Steel on PTFE", "Stahl auf PTFE"),
    (0.25, "Steel on polyamide, dry", "Stahl auf Polyamid, trocken"),
    (0.3, "Conveyor belt on slider bed", "Förderband auf Gleitbett"),
    (0.6, "Rubber on steel", "Gummi auf Stahl"),
]


def materials(cat):
    for i, (rho, en, de) in enumerate(DENSITIES, start=1):
        cat.add("Densities", {"DensityID": i, "sngDensity": rho, "strDesc": lang_desc(en, de)})
    for i, (mu, en, de) in enumerate(FRICTIONS, start=1):
        cat.add("Frictions", {"FrictionID": i, "sngFriction": mu, "strDesc": lang_desc(en, de)})


def data_version(cat):
    cat.add("System", {"DataVersion": DATA_VERSION})
