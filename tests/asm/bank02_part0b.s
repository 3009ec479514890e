; Bank $02 $D800-$DFFF as the game's shared object routines run it: the vertical motion
; step, the free-slot finders, the deletions and creations, the player range tests, the
; layer placement test, the interaction dispatcher with its modes and helpers, the
; large-object per-frame step, the attribute helpers, the level line test and the colour
; buffer save. Code that is not ours stays $DB (STP).

.p816
.smart -

.segment "CODE"
.org $8000

B01_SOUND_AT    = $018000       ; positional sound request A at the record D
B02_WIDE_WINDOW = $02D58A       ; wide on-screen test: carry set outside
B02_ON_SCREEN   = $02D636       ; standard on-screen test, writes +$0E
B02_MOVE_ACCEL  = $02D7C2       ; motion step with signed accelerations
B02_FIND_SMALL  = $02D859       ; free record of the small object list
B02_CREATE_CHOSEN = $02D96D     ; type-$2B object by the sub-type choice table
B04_ANIM_START  = $04B967       ; start the animation +$16 at stream A
B04_RANDOM      = $04BE35       ; random byte in A
B04_SHOT_CHECK  = $04CB74       ; shot-versus-object check
B04_DIRECTION   = $04D323       ; direction from ($0000,$0002) to ($0004,$0006)
B04_EFFECT      = $04D6AE       ; effect at ($0000,$0002), animation $0004, sub-type $0005

.macro pad_to addr
  .res addr - *, $DB
.endmacro
.macro at addr
  .assert * = addr, error, "address drift"
.endmacro

  pad_to $D812

; ---- $D812: vertical motion step ----
  at $D812
MoveY:
  php
  rep #$20
  .a16
  sec
  lda $07
  sbc $1C
  sta $07
  sep #$20
  .a8
  bit $1D
  bmi @down
  at $D822
  lda $09
  sbc #$00
  sta $09
  plp
  rtl
@down:
  at $D82A
  lda $09
  sbc #$FF
  sta $09
  plp
  rtl

; ---- $D832: finder chosen by X (0, 2, 4, 6) ----
  at $D832
FindBy:
  rep #$30
  .a16
  .i16
  jmp ($D837,x)
  at $D837
  .word Find1518, FindSmall, Find1D18, FindMain1

; ---- free-slot finders: X = the first record whose word +$00 is 0 ----
.macro finder first, stride, last, found
  rep #$30
  .a16
  .i16
  ldx #first
:
  lda a:$0000,x
  beq found
  txa
  clc
  adc #stride
  tax
  cpx #last
  bcc :-
  sep #$20
  .a8
  lda #$01
  rtl
.endmacro

  at $D83F
Find1518:
  finder $1518, $0030, $1818, Found
  at $D859
FindSmall:
  finder $1818, $0020, $1D18, Found
  at $D873
Find0B48:
  finder $0B48, $0020, $0CC8, Found
  at $D88D
Find1D18:
  finder $1D18, $0010, $1E18, Found
  at $D8A7
FindMain1:
  finder $0D18, $0040, $10D8, Found
Found:
  at $D8C1
  sep #$22
  rtl
  at $D8C4
FindMain2:
  finder $10D8, $0040, $1318, Found
  at $D8DE
FindMain3:
  finder $1318, $0040, $1518, @found
@found:
  at $D8F8
  sep #$20
  lda #$03
  sta a:$0028,x
  sep #$22
  rtl

; ---- deletions ----
  at $D902
DeleteMark:
  sep #$20
  rep #$10
  .a8
  .i16
  ldx $0C
  beq Delete
  phb
  lda #$7E
  pha
  plb
  lda #$87
  sta a:$0000,x
  plb
  bra Delete

  at $D917
DeleteLink:
  sep #$20
  rep #$10
  ldx $0C
  beq Delete
  phb
  lda #$7E
  pha
  plb
  stz a:$0000,x
  plb
  at $D928
Delete:
  rep #$20
  stz $00
  stz $02
  stz $0E
  sep #$20
  rtl

  at $D933
Delete64:
  rep #$20
  stz $00
  stz $02
  stz $0E
  stz $2C
  sep #$20
  rtl

  pad_to $D96D

; ---- creations ----
  at $D96D
CreateChosen:
  php
  rep #$30
  .a16
  .i16
  tax
  and #$0080
  sta a:$0004
  txa
  and #$0003
  sta a:$0002
  lda $0A
  and #$00FF
  asl a
  asl a
  clc
  adc a:$0002
  tax
  sep #$20
  .a8
  lda $12
  sta a:$0000
  jsl B04_RANDOM
  and #$C0
  sta a:$0001
  lda f:$06A69F,x
  bpl @create
  plp
  sec
  rtl
@create:
  ora a:$0004
  bra CreateSub

  at $D9A8
Create37:
  php
  sep #$20
  rep #$10
  .a8
  .i16
  sta a:$0002
  lda #$37
  sta a:$0003
  jsl B02_FIND_SMALL
  bne CreateFull
  inc $0A82
  bra CreateFill

  at $D9C0
Create2B:
  php
CreateSub:
  sep #$20
  rep #$10
  .a8
  .i16
  sta a:$0002
  lda #$2B
  sta a:$0003
  jsl B02_FIND_SMALL
  bne CreateFull
CreateFill:
  at $D9D3
  lda #$01
  sta a:$0000,x
  lda $16
  sta a:$0016,x
  lda $18
  sta a:$0018,x
  lda a:$0000
  sta a:$0012,x
  lda a:$0003
  sta a:$000A,x
  lda a:$0002
  sta a:$000B,x
  lda a:$0001
  and #$C0
  eor $11
  sta a:$0011,x
  rep #$20
  .a16
  stz a:$000C
  lda $05
  sta a:$0005,x
  lda $08
  sta a:$0008,x
  sep #$20
  .a8
  lda a:$0002
  stx a:$0002
  plp
  clc
  rtl
CreateFull:
  plp
  sec
  rtl

  pad_to $DA99

; ---- player range tests: carry clear when the player is within Y pixels ----
  at $DA99
PlayerNearX:
  php
  rep #$20
  .a16
  tya
  and #$00FF
  sta a:$0000
  asl a
  sta a:$0002
  lda $09DD
  sec
  sbc $05
  clc
  adc a:$0000
  cmp a:$0002
  bcs Far
  bra Near

  at $DAB8
PlayerNearY:
  php
  rep #$20
  tya
  and #$00FF
  sta a:$0000
  asl a
  sta a:$0002
  lda $09E0
  sec
  sbc $08
  clc
  adc a:$0000
  cmp a:$0002
  bcs Far
Near:
  at $DAD5
  plp
  clc
  rtl
Far:
  at $DAD8
  plp
  sec
  rtl

  pad_to $DAE7

; ---- $DAE7: layer placement test ----
  at $DAE7
LayerPlace:
  rep #$21
  .a16
  lda $1E5D
  adc #$0080
  sec
  sbc $05
  clc
  adc #$00E0
  cmp #$01C0
  bcs @off
  at $DAFB
  lda $1E60
  adc #$0080
  sec
  sbc $08
  clc
  adc #$00E0
  cmp #$01C0
  bcs @off
  at $DB0D
  sec
  lda $05
  sbc $1E5D
  eor #$FFFF
  inc a
  clc
  adc #$0030
  sta a:$00BD
  sec
  lda $08
  sbc $1E60
  eor #$FFFF
  inc a
  clc
  adc #$0030
  sta a:$00BF
  at $DB2F
  sep #$30
  .a8
  .i8
  lda #$17
  sta a:$00C1
  rtl
@off:
  at $DB37
  sep #$30
  lda #$13
  sta a:$00C1
  rtl

; ---- $DB3F: interaction dispatcher ----
  at $DB3F
Interact:
  .a8
  .i8
  lda $33
  and #$07
  dec a
  asl a
  tax
  at $DB46
  lda $33
  and #$18
  lsr a
  lsr a
  sta a:$0000
  at $DB4F
  php
  at $DB50
  jsr (Modes,x)
  at $DB53
  bcc @skip
  plp
  jsl B02_ON_SCREEN
  bra @wide
@skip:
  at $DB5C
  plp
@wide:
  at $DB5D
  jsl B02_WIDE_WINDOW
  bcc @done
  at $DB63
  lda #$04
  sta $01
  lda #$40
  trb $33
@done:
  at $DB6B
  rtl
Modes:
  at $DB6C
  .word Mode1, Mode2, Mode3, Mode4, Mode5

  at $DB76
Mode1:
  ldx a:$0000
  jmp (Mode1Subs,x)
Mode1Subs:
  at $DB7C
  .word Start, Approach, Run

  at $DB82
Start:
  lda #$1E
  sta $30
  lda #$18
  trb $33
  lda #$88
  ora $33
  sta $33
  sec
  rts

  at $DB92
Approach:
  jsr Anchor
  bcs ApproachGo
Lost:
  at $DB97
  lda #$08
  sta $01
  stz $30
  sec
  rts
ApproachGo:
  at $DB9F
  dec $30
  bne @move
  lda #$18
  trb $33
  lda #$10
  ora $33
  sta $33
  lda #$1E
  sta $30
@move:
  at $DBB1
  rep #$30
  .a16
  .i16
  jsr AimIndex
  lda f:$06E10E,x
  lsr a
  lsr a
  sta a:$0004
  lda f:$06E110,x
  lsr a
  lsr a
  sta a:$0006
  jsr StepBy
  sec
  rts

; ---- $DBCD: run toward the anchor, spawn and flash ----
  at $DBCD
Run:
  .a8
  .i8
  dec $30
  bne @go
  at $DBD1
  lda #$04
  sta $01
  stz $02
  clc
  rts
@go:
  at $DBD9
  rep #$30
  .a16
  .i16
  jsr AimIndex
  at $DBDE
  tay
  stz a:$0008
  lda $30
  and #$00FF
  cmp #$0016
  bpl @far
  at $DBEC
  cmp #$000E
  bpl @mid
  at $DBF1
  lda f:$06E18E,x
  asl a
  sta a:$0004
  lda f:$06E190,x
  asl a
  sta a:$0006
  bra @move
@mid:
  at $DC03
  bne :+
  inc a:$0008
:
  lda f:$06E18E,x
  sta a:$0004
  lda f:$06E190,x
  sta a:$0006
  bra @move
@far:
  at $DC18
  bne :+
  lda #$0002
  sta a:$0008
:
  at $DC20
  lda f:$06E10E,x
  sta a:$0004
  lda f:$06E110,x
  sta a:$0006
@move:
  at $DC2E
  tyx
  jsr StepBy
  at $DC32
  lda a:$0008
  beq Flash
  at $DC37
  jsr Spawn
  at $DC3A
Flash:
  sep #$20
  .a8
  lda $30
  and #$01
  beq @clear
  at $DC42
  jsr Attributes
  sec
  rts
@clear:
  at $DC47
  lda #$0E
  trb $11
  sec
  rts

; ---- $DC4D: spawn aimed at the anchor at twice the aim vector ----
  at $DC4D
Spawn:
  rep #$20
  .a16
  tdc
  cmp #$1318
  bpl @done
  at $DC55
  sep #$20
  .a8
  lda a:$0008
  ora #$80
  jsl B02_CREATE_CHOSEN
  at $DC60
  bcs @done
  at $DC62
  rep #$30
  .a16
  .i16
  ldx a:$0002
  phx
  jsr AimIndex
  at $DC6B
  ply
  lda f:$06E10E,x
  asl a
  sta a:$001A,y
  lda f:$06E110,x
  asl a
  sta a:$001C,y
  lda #$0000
  sta a:$001E,y
@done:
  at $DC82
  rts

  at $DC83
Mode2:
  .a8
  .i8
  ldx a:$0000
  jmp (Mode2Subs,x)
Mode2Subs:
  at $DC89
  .word Start, Countdown, ShakeFlash

; ---- $DC8F: partner countdown with two spawns, then the shake ----
  at $DC8F
Countdown:
  jsr Anchor
  at $DC92
  bcs @go
  at $DC94
  jmp Lost
@go:
  at $DC97
  dec $30
  beq @switch
  at $DC9B
  lda #$00
  sta a:$0008
  sta a:$0009
  lda $30
  cmp #$16
  beq @one
  at $DCA9
  cmp #$0E
  beq @two
  at $DCAD
  bra Shake
@one:
  at $DCAF
  inc a:$0008
  bra @spawn
@two:
  at $DCB4
  lda #$02
  sta a:$0008
@spawn:
  at $DCB9
  php
  jsr Spawn
  plp
  bra Shake
@switch:
  at $DCC0
  lda #$18
  trb $33
  lda #$10
  ora $33
  sta $33
  lda #$1E
  sta $30

; ---- $DCCE: shake by the frame counter's offset (bit 5 of +$33: the axis) ----
  at $DCCE
Shake:
  .a8
  lda $33
  bit #$20
  bne @y
  rep #$30
  .a16
  .i16
  lda $09CC
  and #$0003
  asl a
  tax
  lda $BC06,x
  clc
  adc $05
  sta $05
  sec
  rts
@y:
  .a8
  at $DCE8
  rep #$30
  .a16
  .i16
  lda $09CC
  and #$0003
  asl a
  tax
  lda $BC06,x
  clc
  adc $08
  sta $08
  sec
  rts

  at $DCFC
ShakeFlash:
  .a8
  .i8
  dec $30
  bne @go
  jmp $DBD1
@go:
  at $DD03
  jsr Shake
  jsr Flash
  rts

  at $DD0A
Mode3:
  ldx a:$0000
  jmp (Mode3Subs,x)
Mode3Subs:
  at $DD10
  .word Start, Anchored

  at $DD14
Anchored:
  jsr Anchor
  bcs @go
  jmp Lost
@go:
  at $DD1C
  jsr Shake
  rts

  at $DD20
Mode4:
  .a8
  .i8
  ldx a:$0000
  jmp (Mode4Subs,x)
Mode4Subs:
  at $DD26
  .word RiseStart, Countdown, Rise

  at $DD2C
RiseStart:
  lda #$40
  tsb $33
  stz $1F
  lda #$C0
  sta $1E
  rep #$20
  stz $1A
  stz $1C
  sep #$20
  jmp Start

  at $DD41
Rise:
  jsl B02_WIDE_WINDOW
  bcc @inside
  clc
  rts
@inside:
  at $DD49
  jsl B02_MOVE_ACCEL
  sec
  rts

  at $DD4F
Mode5:
  jsr Anchor
  bcs @leave
  inc $01
  inc $01
@leave:
  at $DD58
  pla
  pla
  pla
  rtl

; ---- $DD5C: aim index toward the anchor record ----
  at $DD5C
AimIndex:
  .a16
  .i16
  lda $10DD
  sta a:$0004
  lda $10E0
  sta a:$0006
  lda $05
  sta a:$0000
  lda $08
  sta a:$0002
  jsl B04_DIRECTION
  at $DD76
  asl a
  asl a
  and #$007C
  tax
  rts

; ---- $DD7D: step by the scratch offsets (built from its effects) ----
  at $DD7D
StepBy:
  php
  rep #$20
  .a16
  lda a:$0004
  bit #$E000
  beq :+
  ora #$C000
  sta a:$0004
:
  lda a:$0006
  bit #$E000
  beq :+
  ora #$C000
  sta a:$0006
:
  clc
  lda $04
  adc a:$0004
  sta $04
  sep #$20
  .a8
  lda #$00
  bit a:$0005
  bpl :+
  lda #$FF
:
  adc $06
  sta $06
  rep #$20
  .a16
  sec
  lda $07
  sbc a:$0006
  sta $07
  sep #$20
  .a8
  stz a:$0000
  bit a:$0007
  bpl :+
  dec a:$0000
:
  lda $09
  sbc a:$0000
  sta $09
  plp
  rts

; ---- $DDD3: anchor test ----
  at $DDD3
Anchor:
  php
  sep #$20
  .a8
  lda $10E2
  cmp #$15
  beq @used
  cmp #$0C
  bne @no
  lda $10E6
  beq @no
@used:
  lda $10D8
  beq @no
  lda $1108
  bne @no
  plp
  sec
  rts
@no:
  plp
  clc
  rts

; ---- $DDF6/$DDFE: per-frame step of the large objects ----
  at $DDF6
LargeStep:
  .a8
  .i8
  lda #$00
  sta f:$7FCFE0
  bra LargeCommon
  at $DDFE
LargeStepQuiet:
  lda #$01
  sta f:$7FCFE0
LargeCommon:
  at $DE04
  jsr Attributes
  at $DE07
  lda $0A0B
  cmp #$10
  beq @hurt
  at $DE0E
  cmp #$04
  beq @linked
  at $DE12
  bit $27
  bvs @damage
  at $DE16
  dec $30
  bmi @back
  bra @tests
@damage:
  at $DE1C
  lda $27
  and #$3F
  sec
  sbc $33
  sta $27
  beq @dead
  bmi @dead
  lda #$20
  sta $30
  bra @palette
@back:
  at $DE2F
  lda #$40
  trb $27
  stz $30
  lda #$02
  sta $01
  bra @tests
@hurt:
  at $DE3B
  dec $30
  bne @shot
  at $DE3F
  lda $27
  beq @dead
  lda #$02
  sta $01
  bra @to_tests
@shot:
  at $DE49
  jsl B04_SHOT_CHECK
  at $DE4D
  beq @to_tests
  bvs @to_tests
  bmi @dead
@palette:
  at $DE53
  lda #$0E
  trb $11
  bra @to_tests
@dead:
  at $DE59
  stz $27
  lda #$04
  sta $01
  stz $02
@to_tests:
  at $DE61
  bra @tests
@linked:
  at $DE63
  lda $33
  beq @back
  rep #$30
  .a16
  .i16
  ldx $33
  lda a:$0000,x
  and #$0040
  bne @copy
  at $DE73
  sep #$20
  .a8
  lda #$00
  eor a:$000E,x
  sta $02
  beq @state4
@copy:
  at $DE7E
  lda a:$0005,x
  sta $05
  lda a:$0008,x
  sta $08
@tests:
  at $DE88
  sep #$30
  .a8
  .i8
  at $DE8A
  lda f:$7FCFE0
  bne @done
  jsl B02_ON_SCREEN
  jsl B02_WIDE_WINDOW
  bcc @done
  at $DE9A
  inc $01
@state4:
  at $DE9C
  lda #$04
  sta $01
@done:
  at $DEA0
  sep #$10
  rtl

; ---- attribute refresh, its far entry and the blink step ----
  at $DEA3
AttributesFar:
  jsr Attributes
  rtl

  at $DEA7
Attributes:
  php
  rep #$20
  .a16
  tdc
  cmp #$1318
  bcc @table
  sep #$20
  .a8
  lda $10
  sta $11
  bra @done
@table:
  at $DEB8
  sep #$30
  .a8
  .i8
  lda $0A
  dec a
  sta a:$0000
  asl a
  asl a
  clc
  adc a:$0000
  tax
  lda $E28F,x
  tax
  lda f:$7F8300,x
  and #$0E
  tsb $11
@done:
  at $DED3
  plp
  rts

; ---- $DED5: effect at a signed byte offset, with its sound ----
  at $DED5
Effect:
  php
  rep #$20
  .a16
  sta a:$0004
  and #$00FF
  bit #$0080
  beq :+
  ora #$FF00
:
  clc
  adc $05
  sta a:$0000
  lda a:$0004
  xba
  and #$00FF
  bit #$0080
  beq :+
  ora #$FF00
:
  clc
  adc $08
  sta a:$0002
  lda #$0508
  sta a:$0004
  jsl B04_EFFECT
  sep #$20
  .a8
  lda #$23
  jsl B01_SOUND_AT
  plp
  rtl

  pad_to $DF16

; ---- $DF16: level line test: carry set when A lies at or below the line ----
  at $DF16
LevelLine:
  php
  rep #$20
  .a16
  sta a:$0002
  lda $1FAE
  and #$00FF
  cmp #$0004
  bne @not4
  lda #$03C0
  sta a:$0000
  bra @line
@not4:
  at $DF2F
  cmp #$000B
  bne @none
  at $DF34
  lda $1E5D
  cmp #$1000
  bcs @right
  lda #$0830
  sta a:$0000
  bra @line
@right:
  at $DF44
  lda #$0200
  sta a:$0000
  bra @line
@none:
  at $DF4C
  bra @above
@line:
  at $DF4E
  lda $1F53
  bit #$0001
  beq @above
  lda a:$0002
  cmp a:$0000
  bmi @above
  plp
  sec
  rtl
@above:
  at $DF61
  plp
  clc
  rtl

; ---- $DF64: attribute blink step ----
  at $DF64
Blink:
  .a8
  .i8
  lda $37
  bne BlinkOn
BlinkDone:
  lda $38
  tsb $11
  rtl
BlinkOn:
  at $DF6D
  lda #$0E
  trb $11
  lda $09CC
  lsr a
  lsr a
  bcc :+
  lda $38
  tsb $11
:
  at $DF7C
  dec $37
  bne BlinkDone + 4
  lda $38
  tsb $11
  lda $1F57
  sta $28
  rtl

; ---- $DF8A: small object of type $10 at an offset, mirrored by the facing ----
  at $DF8A
CreateType10:
  rep #$10
  .i16
  jsl B02_FIND_SMALL
  bne @done
  .a8
  inc a:$0000,x
  lda #$10
  sta a:$000A,x
  lda #$01
  sta a:$0001,x
  lda #$10
  sta a:$0002,x
  stz a:$0003,x
  lda #$24
  sta a:$0011,x
  lda #$17
  sta a:$0016,x
  lda #$02
  sta a:$0012,x
  stz a:$0018,x
  at $DFB9
  lda $11
  bit #$40
  rep #$20
  .a16
  beq @right
  lda a:$0000
  eor #$FFFF
  inc a
  bra @place
@right:
  lda a:$0000
@place:
  clc
  adc $05
  sta a:$0005,x
  lda a:$0002
  clc
  adc $08
  sta a:$0008,x
  lda a:$0004
  sta a:$001A,x
  lda a:$0006
  sta a:$001C,x
  phd
  txa
  tcd
  sep #$30
  .a8
  .i8
  lda #$00
  jsl B04_ANIM_START
  pld
@done:
  at $DFF4
  sep #$10
  rtl

; ---- $DFF7: colour buffer save to $7F:CB40 + k ----
  at $DFF7
SaveColours:
  php
  rep #$30
  .a16
  .i16
  phb
  ldy #$CB60
  ldx #$0320
  lda #$00DF
  at $E004
  mvn #$00,#$7F
  ldy #$CCC0
  ldx #$0480
  lda #$003F
  at $E010
  mvn #$00,#$7F
  plb
  plp
  rtl
  at $E016
